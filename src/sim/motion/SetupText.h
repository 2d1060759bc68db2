#pragma once

#include "CatchTarget.h"
#include "RunState.h"

#include <QString>

// A set-up passed on as one line of text, for a worksheet or a message:
//   Xo=5; Yo=0; Vx=0; Vy=2; ω=0.4; obserwator=Oxy; środek=nie; punkt=tak
// and, with a target for a game of catch, where it stands and its hit radius:
//   ...; cel=naprzeciwko; promień=0.5

struct MotionSetup {
    MotionParameters motion{5.0, 0.0, 0.0, 2.0, 0.4};
    Observer observer = Observer::Inertial;
    bool centred = false;     // "(0,0) w środku"
    bool movingPoint = false; // "ruchomy punkt"
    CatchTarget target;       // none: the line has no "cel"

    bool operator==(const MotionSetup&) const = default;
};

struct SetupReading {
    MotionSetup setup; // what the text sets, over the present set-up; that one unchanged on failure
    QString error;     // empty when the whole text read, otherwise a message in Polish

    bool Ok() const { return error.isEmpty(); }
};

namespace SetupText {

// The line for a set-up; "cel" and "promień" only with a target, so that a
// line without one reads as it always did. Numbers are written with "." as the shortest text
// that reads back as the same double; the fields with a fixed number of
// decimals read no exponent, so theirs are never in exponent form.
QString Format(const MotionSetup& setup);

// A number as Format writes it for a fixed-point field, which reads no
// exponent (`fixed`), or for the field that does.
QString NumberText(double value, bool fixed);

// The text to put into a field so that it reads `value`: NumberText with a
// point added where a fixed-point field needs one ("5" becomes "5.0"), as
// such a field refuses a text without exactly one point. Decimals beyond the
// field's own are cut off by the field.
QString FieldText(double value, bool fixed);

// Reads a set-up line over `present`: the keys in any order, each at most
// once, blanks around "=" and ";", line ends taken as ";", "w" for "ω", the
// keys in either case and "X0", "Y0", "srodek" for "Xo", "Yo", "środek".
// Each number is read as its field reads a typed text, "," or "." as the
// separator, within the field's range, but only whole: an empty value, a
// lone sign or point and an exponent begun and left are refused rather than
// read as the field reads them while typing goes on. Marks some editors put
// in unseen (a byte-order mark, zero-width spaces) are passed over. The observer is "Oxy" or
// "O'x'y'" (typographic apostrophes too), the two options "tak" or "nie". The target is "brak",
// "start", "naprzeciwko" or a point of O'x'y' as two numbers apart ("-3.5 1.25"), the hit radius
// one of 0.25, 0.5 and 1 ("promien" too). Keys that are absent keep their present values. The first
// part that fails is named in the message, quoting at most 40 characters of the text (then "…"),
// anything a message box cannot show as U+FFFD:
//   Schowek nie zawiera ustawień Vantelo.         no part names a known key
//   Nieznane ustawienie „Vz”.                      a key not known, in a text that names one
//   Nie można odczytać ustawienia: „Vx 2”.         a part without "="
//   Ustawienie ω występuje więcej niż raz.         a key given twice, "w" and "ω" alike;
//                                                  a key that is a word is quoted: „cel”
//   Nie można odczytać wartości Vx: „abc”.         a number that does not read, or none
//   Wartość Yo to liczba spoza zakresu: „1e400”.
//   Wartość ω ma za dużo miejsc po przecinku: „0.0005” (pole przyjmuje najwyżej 3).
//                                                  read for the fields only: a fixed-point
//                                                  field keeps only its own decimals and
//                                                  would cut the rest off unseen
//                                                  ("ω=0.0005" would stop the disc)
//   Nie można odczytać wartości „obserwator”: „Oxz” (możliwe: Oxy albo O'x'y').
//   Nie można odczytać wartości „punkt”: „1” (możliwe: tak albo nie).
//   Nie można odczytać wartości „cel”: „środek” (możliwe: brak, start, naprzeciwko albo
//     dwie liczby: x' y').
//   Nie można odczytać wartości „promień”: „2” (możliwe: 0.25, 0.5 albo 1).
// Read as text, every number is taken as written; read for the window's
// fields, one that a field would cut is refused.
enum class Reading { AsText, ForFields };
SetupReading Parse(const QString& text, const MotionSetup& present,
                   Reading reading = Reading::AsText);

} // namespace SetupText
