#pragma once

#include <QString>

namespace brodelia {

// The text with its UTF-8 read back where a site wrote UTF-8, read it once
// more as Windows-1252 and wrote that out as UTF-8 again: "cupÂ\u00a0orange"
// is "cup\u00a0orange", "donâ€™t" is "don’t". Only a whole UTF-8 sequence so
// written is read back; every other character is kept, so text that is
// Latin-1 by intent ("café", "Ångström") stays as it is.
QString WithoutDoubleEncoding(const QString& text);

}  // namespace brodelia
