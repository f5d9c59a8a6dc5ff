#pragma once
// The computations' texts (UTF-8 in std::string) as the toolkit takes them.

#include <QString>
#include <string_view>

namespace kwui {

/// `text`, UTF-8, as a QString.
inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace kwui
