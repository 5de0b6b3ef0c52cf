#pragma once

#include <string>

namespace kavrelix {

// An .ods file keeps a leading space, a run of spaces, a tab and a line break
// inside a cell's text as the elements text:s (with its count text:c),
// text:tab and text:line-break. orcus 0.17 reads past them, so " Lead" would
// come back "Lead": this spells them out as the characters they stand for in
// the XML of content.xml, which must be well-formed.
std::string WithOdfSpacesSpelledOut(const std::string& contentXml);

} // namespace kavrelix
