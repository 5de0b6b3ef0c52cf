/*
 * Out-of-line slow and failing paths of FieldReader. Each failure throws a FieldFault that holds
 * the byte offset, and `in` turns it into a message once the table's reader knows the place.
 */
#include "model/listfile/ListFileFields.h"

#include "model/texts/TextKey.h"

namespace kavrelix {

Message FieldFault::in(const Message& place) const {
    const auto at = Plain(static_cast<long long>(offset));
    if (notANumber)
        return {TextKey::NotAnInteger, {ListText(text), Nested(place), at}};
    return {TextKey::FileEndsTooEarly, {Nested(place), at}};
}

std::int32_t OtherFieldNumber(std::string_view text, std::size_t offset) {
    if (const auto value = ParseInteger(text))
        return *value;
    throw FieldFault{true, offset, std::string(text)};
}

void FieldEndsTooEarly(std::size_t offset) {
    throw FieldFault{false, offset, {}};
}

} // namespace kavrelix
