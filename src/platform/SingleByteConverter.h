#pragma once

#include "model/texts/ListTextConverter.h"
#include "platform/SingleByteText.h"

namespace kavrelix {

// The model's UTF-8 conversions of list texts, in the code page of a
// SingleByteText that outlives it (a change of its code page is followed).
class SingleByteConverter : public ListTextConverter {
public:
    explicit SingleByteConverter(const SingleByteText& text) : text_(text) {}

    std::string toUtf8(std::string_view listText) const override;
    std::optional<std::string> fromUtf8(std::string_view utf8) const override;

private:
    const SingleByteText& text_;
};

} // namespace kavrelix
