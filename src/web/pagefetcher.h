#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "exchange/importmessage.h"

namespace brodelia {

// The most of a page that is read: far more than any recipe page, far less
// than would hold the import up.
inline constexpr qint64 kMaxPageBytes = 10 * 1024 * 1024;
// How long a fetch waits while nothing arrives.
inline constexpr std::chrono::milliseconds kFetchTimeout{15000};
// The redirects followed from the address given.
inline constexpr int kMaxRedirects = 5;

// What a fetch gave: the page, or why there is none.
struct FetchedPage {
    QByteArray bytes;
    QUrl address;           // where the page came from, after the redirects
    QString charset;        // the charset the Content-Type header names; empty when none
    ImportMessage problem;  // why nothing was fetched; empty when the page was
};

// Fetches one web page over http or https with Qt Network: the server's
// certificate checked as Qt checks it, redirects followed only to http or https
// and never from https to http, at most kMaxRedirects of them, the transfer
// given up after `timeout` without data, and refused once it passes
// kMaxPageBytes. Runs an event loop of its own until the page is there, so a
// QCoreApplication must exist.
class PageFetcher {
public:
    explicit PageFetcher(std::chrono::milliseconds timeout = kFetchTimeout);

    // `cancelled`, where given, is asked now and then while the page is on its
    // way; a true ends the fetch with nothing.
    FetchedPage fetch(const QUrl& address, const std::function<bool()>& cancelled = {}) const;

private:
    std::chrono::milliseconds m_timeout;
};

}  // namespace brodelia
