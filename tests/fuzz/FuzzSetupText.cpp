// The set-up reader on any text. Whether a text reads is the text's affair,
// not the present set-up's; a refused text leaves the present set-up as it
// was, with a message that quotes at most 40 characters of it; a read text
// changes each value or leaves it, and written back it reads again to the
// same set-up, to the last bit (a set-up without a target keeping the
// target present where it is read).

#include "SetupText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

bool Same(const MotionSetup& a, const MotionSetup& b) {
    return Bits(a.motion.x0) == Bits(b.motion.x0) && Bits(a.motion.y0) == Bits(b.motion.y0) &&
           Bits(a.motion.vx) == Bits(b.motion.vx) && Bits(a.motion.vy) == Bits(b.motion.vy) &&
           Bits(a.motion.omega) == Bits(b.motion.omega) && a.observer == b.observer &&
           a.centred == b.centred && a.movingPoint == b.movingPoint &&
           a.target.place == b.target.place && Bits(a.target.picked.x) == Bits(b.target.picked.x) &&
           Bits(a.target.picked.y) == Bits(b.target.picked.y) &&
           Bits(a.target.radius) == Bits(b.target.radius);
}

// Each value either came from the text, and so is the same over both
// present set-ups, or is the present one's.
bool SetOrKept(double readOverA, double readOverB, double a, double b) {
    return Bits(readOverA) == Bits(readOverB) ||
           (Bits(readOverA) == Bits(a) && Bits(readOverB) == Bits(b));
}

bool InRange(double value) {
    return value >= -1.7e308 && value <= 1.7e308;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const MotionSetup a{};
    const MotionSetup b{-1.25, 3.5,   0.75,
                        -0.5,  1.125, Observer::Rotating,
                        true,  true,  {CatchTarget::Place::Picked, {2.5, -1}, 1}};
    const SetupReading overA = SetupText::Parse(text, a);
    const SetupReading overB = SetupText::Parse(text, b);
    Check(overA.Ok() == overB.Ok());
    if (!overA.Ok()) {
        Check(overA.error == overB.error);
        Check(Same(overA.setup, a) && Same(overB.setup, b));
        // A key that is a word is quoted where the message names it; the
        // text's own quote runs from the next opening mark to the last
        // closing one.
        QString message = overA.error;
        for (const char16_t* key : {u"obserwator", u"środek", u"punkt", u"cel", u"promień"}) {
            const QString named = QStringLiteral("„") + QString::fromUtf16(key) + u'”';
            for (const QString& naming :
                 {QStringLiteral("Nie można odczytać wartości "), QStringLiteral("Ustawienie ")}) {
                if (message.startsWith(naming + named))
                    message.remove(naming.size(), named.size());
            }
        }
        const qsizetype open = message.indexOf(u'„');
        if (open >= 0) {
            const qsizetype close = message.lastIndexOf(u'”');
            Check(close > open);
            QString quoted = message.mid(open + 1, close - open - 1);
            if (quoted.endsWith(u'…'))
                quoted.chop(1);
            Check(quoted.size() <= 40);
        }
        Check(overA.error.size() < 200);
        return 0;
    }
    const MotionSetup& read = overA.setup;
    const MotionSetup& readB = overB.setup;
    Check(SetOrKept(read.motion.x0, readB.motion.x0, a.motion.x0, b.motion.x0) &&
          SetOrKept(read.motion.y0, readB.motion.y0, a.motion.y0, b.motion.y0) &&
          SetOrKept(read.motion.vx, readB.motion.vx, a.motion.vx, b.motion.vx) &&
          SetOrKept(read.motion.vy, readB.motion.vy, a.motion.vy, b.motion.vy) &&
          SetOrKept(read.motion.omega, readB.motion.omega, a.motion.omega, b.motion.omega));
    Check((read.observer == readB.observer ||
           (read.observer == a.observer && readB.observer == b.observer)) &&
          (read.centred == readB.centred ||
           (read.centred == a.centred && readB.centred == b.centred)) &&
          (read.movingPoint == readB.movingPoint ||
           (read.movingPoint == a.movingPoint && readB.movingPoint == b.movingPoint)));
    for (const double value :
         {read.motion.x0, read.motion.y0, read.motion.vx, read.motion.vy, read.motion.omega})
        Check(InRange(value));
    Check((read.target.place == readB.target.place ||
           (read.target.place == a.target.place && readB.target.place == b.target.place)) &&
          (read.target.radius == readB.target.radius ||
           (read.target.radius == a.target.radius && readB.target.radius == b.target.radius)));
    Check(std::isfinite(read.target.picked.x) && std::isfinite(read.target.picked.y));
    Check(read.target.radius == 0.25 || read.target.radius == 0.5 || read.target.radius == 1);

    // A line without a target leaves the present one, as a line written
    // before there were targets does.
    const QString line = SetupText::Format(read);
    const SetupReading again = SetupText::Parse(line, b);
    MotionSetup expected = read;
    if (!read.target.Chosen())
        expected.target = b.target;
    Check(again.Ok() && Same(again.setup, expected));
    const SetupReading self = SetupText::Parse(line, read);
    Check(self.Ok() && Same(self.setup, read) && SetupText::Format(self.setup) == line);
    return 0;
}
