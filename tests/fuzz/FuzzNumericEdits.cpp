// Sequences of edits against the field's check, as typing, deleting,
// replacing a selection and assigning from code produce them. After every
// edit the field shows either the edited text as checked or, refused, the
// last valid text; what it shows reads as a value in range, passes its own
// check unchanged (so it is what LastValidText holds), and in a fixed-point
// field has exactly its number of decimals.

#include "NumericText.h"

#include <cstdint>
#include <cstdlib>

namespace {

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

QString Piece(Bytes& bytes) {
    static const char alphabet[] = "0123456789.,-+eE$&%xF ";
    QString piece;
    const int length = bytes.Next() % 6;
    for (int i = 0; i < length; ++i) {
        const std::uint8_t b = bytes.Next();
        piece += b < 200 ? QChar(alphabet[b % (sizeof alphabet - 1)]) : QChar(0x100 + b);
    }
    return piece;
}

void Verify(const QString& shown, const NumericFormat& format) {
    const auto again = NumericText::Check(shown, shown, format);
    if (again.text != shown || !again.accepted)
        std::abort();
    const auto value = NumericText::Parse(shown, format);
    if (!value || !(*value >= format.rangeLow && *value <= format.rangeHigh))
        std::abort();
    if (format.inputFormat == itFixPoint) {
        const qsizetype point = shown.indexOf(u'.');
        if (point < 0 || shown.size() - point - 1 != format.fixPointDecPlaces)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const std::uint8_t setup = bytes.Next();
    NumericFormat format;
    format.inputFormat = setup & 1 ? itFixPoint : itDynamic;
    format.fixPointDecPlaces = 1 + (setup >> 1) % 4;
    if (setup & 0x80) {
        format.rangeLow = -100;
        format.rangeHigh = 100;
    }
    QString lastValid = NumericText::Check(QStringLiteral("1.5"), QString(), format).text;
    Verify(lastValid, format);

    while (!bytes.Empty()) {
        const std::uint8_t op = bytes.Next();
        const auto position = [&] {
            return static_cast<qsizetype>(bytes.Next()) % (lastValid.size() + 1);
        };
        QString candidate = lastValid;
        switch (op % 4) {
        case 0: // typing or pasting at the caret
            candidate.insert(position(), Piece(bytes));
            break;
        case 1: { // Delete or Backspace
            const qsizetype at = position();
            candidate.remove(at, 1 + bytes.Next() % 2);
            break;
        }
        case 2: { // a selection replaced
            const qsizetype from = position();
            const qsizetype length = bytes.Next() % (lastValid.size() - from + 1);
            candidate.replace(from, length, Piece(bytes));
            break;
        }
        default: // a text assigned from code
            candidate = Piece(bytes) + Piece(bytes);
            break;
        }
        const auto result = NumericText::Check(candidate, lastValid, format);
        if (!result.accepted && result.text != lastValid)
            std::abort(); // a refusal brings back the last valid text
        Verify(result.text, format);
        lastValid = result.text;
    }
    return 0;
}
