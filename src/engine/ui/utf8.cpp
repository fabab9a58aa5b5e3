/*
 * Measures and cuts UTF-8 text by code point without decoding it. Utf8SequenceLength checks a
 * sequence in full against the table of lead forms. The other functions only tell continuation
 * bytes from the rest, so their counts and cuts are right for well-formed text alone.
 */
#include "engine/ui/utf8.h"

#include <array>

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Well-formed lead bytes and the range their second byte must lie in; later bytes are plain
// continuation bytes. The narrow second ranges exclude overlong forms, surrogates and code
// points above U+10FFFF.
struct LeadForm {
    unsigned char first, last;
    std::size_t length;
    unsigned char secondMin, secondMax;
};
constexpr std::array<LeadForm, 8> kLeadForms{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

// E0 80 80 is refused, since E0 asks for a second byte from A0 up. A sequence cut short by the end
// of the text also gives 0.
std::size_t MultiByteLength(std::string_view text, const LeadForm& form) {
    if (text.size() < form.length) return 0;
    auto second = static_cast<unsigned char>(text[1]);
    if (second < form.secondMin || second > form.secondMax) return 0;
    for (std::size_t i = 2; i < form.length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[i]))) return 0;
    }
    return form.length;
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view text) {
    if (text.empty()) return 0;
    auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    for (const LeadForm& form : kLeadForms) {
        if (lead >= form.first && lead <= form.last) return MultiByteLength(text, form);
    }
    // Stray continuation bytes, C0, C1 and F5 to FF match no form.
    return 0;
}

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

void Utf8Truncate(std::string& text, std::size_t count) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls at the lead byte of code point number `count`, counted from 0: for "aéb"
        // and 2 that is byte 3, which leaves "aé" whole.
        if (seen++ == count) {
            text.resize(i);
            return;
        }
    }
}

void Utf8PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back()))) {
        text.pop_back();
    }
    if (!text.empty()) text.pop_back();
}

}  // namespace engine
