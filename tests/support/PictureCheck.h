#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Picture comparisons whose failures explain themselves: how many pixels
// differ and where the first few are, with both pictures saved as PNG files
// under the build folder, instead of a dump of raw bytes.

#ifndef VANTELO_TEST_PICTURES
#define VANTELO_TEST_PICTURES "failed-pictures"
#endif

namespace picture_check {

// Pixels are compared as a screen shows them: without their alpha.
inline QImage AsShown(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

inline std::string Colour(QRgb pixel) {
    return QStringLiteral("#%1").arg(pixel & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toStdString();
}

inline std::string Place(QPoint at) {
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

// Saves the pictures of a failed check, named after the test and the role
// each played, and tells where they went.
inline std::string SavePictures(const std::vector<std::pair<const char*, QImage>>& pictures) {
    static int saved = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QString stem = test != nullptr
                       ? QStringLiteral("%1.%2").arg(QString::fromUtf8(test->test_suite_name()),
                                                     QString::fromUtf8(test->name()))
                       : QStringLiteral("picture");
    stem.replace(u'/', u'_');
    stem += QStringLiteral("-%1").arg(++saved);
    const QDir folder(QStringLiteral(VANTELO_TEST_PICTURES));
    folder.mkpath(QStringLiteral("."));
    std::string where = "\n  saved:";
    for (const auto& [role, picture] : pictures) {
        const QString path = folder.filePath(stem + u'-' + QString::fromLatin1(role) + ".png");
        where += "\n    " + path.toStdString();
        if (picture.isNull() || !picture.save(path, "PNG"))
            where += " (not saved: empty picture)";
    }
    return where;
}

// Lists how many of the places differ and the first few of them.
class DifferenceList {
public:
    void Add(QPoint at, QRgb first, QRgb second) {
        if (++count_ <= Shown)
            text_ += "\n    " + Place(at) + ": " + Colour(first) + " / " + Colour(second);
    }
    long Count() const { return count_; }
    std::string Text() const { return text_ + (count_ > Shown ? "\n    ..." : std::string()); }

private:
    static constexpr long Shown = 8;
    long count_ = 0;
    std::string text_;
};

} // namespace picture_check

// For EXPECT_PRED_FORMAT2 and ASSERT_PRED_FORMAT2: the two pictures have the
// same size and show the same colour in every pixel.
inline ::testing::AssertionResult SamePicture(const char* firstName, const char* secondName,
                                              const QImage& first, const QImage& second) {
    using namespace picture_check;
    const QImage a = AsShown(first);
    const QImage b = AsShown(second);
    const std::string names = std::string(firstName) + " and " + secondName;
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure()
               << names << " differ in size: " << a.width() << " x " << a.height() << " / "
               << b.width() << " x " << b.height()
               << SavePictures({{"first", first}, {"second", second}});
    }
    DifferenceList differences;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] != rowB[x])
                differences.Add({x, y}, rowA[x], rowB[x]);
        }
    }
    if (differences.Count() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << names << " differ in " << differences.Count() << " of "
           << static_cast<long>(a.width()) * a.height() << " pixels (x, y): first / second"
           << differences.Text() << SavePictures({{"first", first}, {"second", second}});
}

#define EXPECT_SAME_PICTURE(first, second) EXPECT_PRED_FORMAT2(SamePicture, first, second)
#define ASSERT_SAME_PICTURE(first, second) ASSERT_PRED_FORMAT2(SamePicture, first, second)
