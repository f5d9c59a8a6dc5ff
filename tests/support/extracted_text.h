#pragma once
// Reading a document's text as a text extractor (pdftotext) gives it: words in order, blanks between
// them of any width.

#include <sstream>
#include <string>
#include <vector>

namespace kwtest {

/// `line`'s words joined by single blanks, without blanks at either end.
inline std::string Squeezed(const std::string& line) {
    std::istringstream words(line);
    std::string word, out;
    while (words >> word) out += (out.empty() ? "" : " ") + word;
    return out;
}

/// The non-empty lines of `text`, each Squeezed; a line of a lone form feed counts as empty.
inline std::vector<std::string> SqueezedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::string squeezed = Squeezed(line);
        if (!squeezed.empty() && squeezed != "\f") lines.push_back(squeezed);
    }
    return lines;
}

}  // namespace kwtest
