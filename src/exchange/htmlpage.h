#pragma once

#include <QByteArrayView>
#include <QString>

#include "importedrecipe.h"

namespace brodelia {

// Reads a saved web page: every schema.org Recipe it holds, as JSON-LD
// (<script type="application/ld+json">, in every form the JSON import reads)
// or as microdata (itemscope itemtype=".../Recipe" with its itemprops), read
// by the one schema.org reader of the JSON import. The page is decoded by its
// declared charset unless `charset` names the one to use (see DecodePage). A
// recipe given both ways is read once. A page cut short gives the recipes it
// holds whole; a page without any is refused.
ImportOutcome ImportHtml(QByteArrayView bytes, const QString& charset = {});

}  // namespace brodelia
