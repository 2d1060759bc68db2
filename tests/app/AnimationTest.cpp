#include "AnimationSaver.h"
#include "ChartMenu.h"
#include "ChartMenuUse.h"
#include "ErrorBoxWatcher.h"
#include "FormFixture.h"
#include "LessonAids.h"
#include "PictureCheck.h"
#include "RunModel.h"
#include "ShowLayout.h"
#include "ShowWindow.h"
#include "TNumEdit.h"
#include "TPlotChart.h"
#include "TRadioGroup.h"
#include "TSpeedButton.h"
#include "TTimer.h"
#include "TimeControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

// A folder on a file system of its own, mounted where the test may mount
// one: small, or read-only.
class Mounted {
public:
    Mounted(const QString& at, const char* options) : at_(at) {
        mounted_ = ::mount("tmpfs", at.toLocal8Bit().constData(), "tmpfs", 0, options) == 0;
    }
    ~Mounted() {
        if (mounted_)
            ::umount(at_.toLocal8Bit().constData());
    }
    bool Mounted_() const { return mounted_; }

private:
    QString at_;
    bool mounted_ = false;
};

class AnimationTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }
    // The start values seen from O'x'y' with the point and its trace.
    static void Prepare(TForm1& f) {
        f.CheckBox1->click();
        f.RadioGroup1->Button(1)->click();
    }
    AnimationSaver& Saver() const { return *form->findChild<LessonAids*>()->Animation(); }
    AnimationSaver::Source Main() const { return {form->PlotChart1, std::nullopt}; }
    static QStringList Files(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Whether the moving point's filled disc, seven pixels across and 37
    // pixels in all, stands within a pixel of `at` in `frame`.
    static bool DiscNear(const QImage& frame, QPointF at) {
        static constexpr std::array<const char*, 7> Disc{"..###..", ".#####.", "#######", "#######",
                                                         "#######", ".#####.", "..###.."};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint centre = at.toPoint() + QPoint(dx, dy);
                int red = 0;
                for (int r = 0; r < 7; ++r)
                    for (int c = 0; c < 7; ++c)
                        red += Disc[r][c] == '#' &&
                               frame.pixel(centre + QPoint(c - 3, r - 3)) == qRgb(255, 0, 0);
                // A black axis may cross it, one row or one column.
                if (red >= 30)
                    return true;
            }
        }
        return false;
    }

    QTemporaryDir folder;
    QTemporaryDir settings;
};

// Ten seconds of the start values, both frames side by side: every frame at
// 25 a second, each shown for four hundredths, looping forever, and the
// point where the formula puts it.
TEST_F(AnimationTest, AGifDecodesToEveryFrameOfTheRunAtItsInstant) {
    Prepare(*form);
    // Wide enough to hold the point for the ten seconds.
    form->Model()->SetRange(ViewRange::Twenty);
    Ticks(*form, 100);
    const QString path = folder.filePath(QStringLiteral("ruch.gif"));
    AnimationChoice choice;
    choice.bothFrames = true;
    const QImage shown = form->grab().toImage();
    ASSERT_TRUE(Saver().Save(choice, Main(), path));
    EXPECT_SAME_PICTURE(form->grab().toImage(), shown) << "the run as it was";
    EXPECT_EQ(Files(folder.path()), QStringList{QStringLiteral("ruch.gif")});
    EXPECT_LE(QFileInfo(path).size(), 2 * 1024 * 1024);

    QImageReader reader(path);
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    EXPECT_EQ(reader.imageCount(), 251);
    EXPECT_EQ(reader.loopCount(), -1) << "for ever";
    EXPECT_EQ(reader.size(), QSize(960, 540));
    const ShowLayout layout = ShowLayout::For({960, 540});
    const MotionParameters motion = form->Model()->State().motion;
    // The show window's right chart at zoom 1 maps as the main one does.
    const TPlotChart& chart = *form->PlotChart1;
    for (int k = 0; k < 251; ++k) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull()) << k;
        EXPECT_EQ(reader.nextImageDelay(), 40) << k;
        if (k != 0 && k != 25 && k != 250)
            continue;
        const Vector2 p = MotionIn(motion, Observer::Rotating, k / 25.0).place;
        const QPointF at = *chart.PointAt(p.x, p.y) + layout.rightChart.topLeft();
        EXPECT_TRUE(DiscNear(frame.convertToFormat(QImage::Format_RGB32), at)) << "frame " << k;
    }
}

// Numbered frames of the one chart at its own size, ten a second: frame k
// is the chart after k steps, pixel for pixel.
TEST_F(AnimationTest, PngFramesAreTheChartAtEachInstant) {
    Prepare(*form);
    form->ChartEntries()->VectorEntry(VectorChoice::Velocity)->setChecked(true);
    Ticks(*form, 30);
    AnimationChoice choice;
    choice.fps = 10;
    choice.size = QSize(); // the chart's own
    choice.gif = false;
    ASSERT_TRUE(Saver().Save(choice, Main(), folder.path()));
    const QStringList files = Files(folder.path());
    ASSERT_EQ(files.size(), 31);
    EXPECT_EQ(files.front(), QStringLiteral("klatka-0001.png"));
    EXPECT_EQ(files.back(), QStringLiteral("klatka-0031.png"));
    auto twin = std::make_unique<TForm1>(application);
    twin->show();
    Prepare(*twin);
    twin->ChartEntries()->VectorEntry(VectorChoice::Velocity)->setChecked(true);
    int at = 0;
    for (const int k : {0, 7, 30}) {
        Ticks(*twin, k - at);
        at = k;
        const QImage frame(QDir(folder.path()).filePath(files[k]));
        EXPECT_SAME_PICTURE(frame, twin->PlotChart1->Picture()) << "frame " << k;
    }
}

// Played at x1/4, 25 frames a second fall a tenth of a step apart: those on
// a quarter of a step are the chart as the slow tempo leaves it there, the
// part of a segment included.
TEST_F(AnimationTest, FramesBetweenStepsAreWhatTheSlowTempoShows) {
    Prepare(*form);
    form->Time()->SetTempo(1);
    Ticks(*form, 12); // 0.3 s
    AnimationChoice choice;
    choice.size = QSize(); // the chart's own
    choice.gif = false;
    ASSERT_TRUE(Saver().Save(choice, Main(), folder.path()));
    const QStringList files = Files(folder.path());
    ASSERT_EQ(files.size(), 31);
    auto twin = std::make_unique<TForm1>(application);
    twin->show();
    Prepare(*twin);
    twin->Time()->SetTempo(1);
    int at = 0;
    // Frame k is at k hundredths of a second; a tick at x1/4 is 2.5 of them.
    for (const int quarters : {1, 2, 3, 6, 12}) {
        Ticks(*twin, quarters - at);
        at = quarters;
        if (quarters % 2 != 0)
            continue; // between two frames
        const int k = quarters * 5 / 2;
        const QImage frame(QDir(folder.path()).filePath(files[k]));
        EXPECT_SAME_PICTURE(frame, twin->PlotChart1->Picture()) << "frame " << k;
    }
}

// A show window's chart at a zoom between whole ones, saved at its own size:
// its frames are the chart as the screen shows it, smoothed down from the
// denser picture rather than thinned out row by row.
TEST_F(AnimationTest, AChartAtAFractionalZoomIsSavedAsTheScreenShowsIt) {
    Prepare(*form);
    ShowWindow* show = form->OpenShowWindow();
    show->showNormal();
    show->resize(1280, 720);
    QApplication::processEvents();
    TPlotChart& chart = *show->Chart(Observer::Rotating);
    ASSERT_NE(chart.Zoom(), std::floor(chart.Zoom()));
    Ticks(*form, 20);
    AnimationChoice choice;
    choice.fps = 10;
    choice.size = QSize();
    choice.gif = false;
    ASSERT_TRUE(Saver().Save(choice, {&chart, Observer::Rotating}, folder.path()));
    const QStringList files = Files(folder.path());
    ASSERT_EQ(files.size(), 21);
    const QImage last(QDir(folder.path()).filePath(files.back()));
    EXPECT_SAME_PICTURE(last, chart.grab().toImage().convertToFormat(last.format()));
}

// Halfway, "Anuluj" as a user clicks it: no file, and the run as it was.
TEST_F(AnimationTest, CancelledHalfwayNothingIsLeftAndTheRunIsAsItWas) {
    Prepare(*form);
    Ticks(*form, 200);
    form->Time()->GoToStep(150);
    const RunState before = form->Model()->State();
    const QImage shown = form->grab().toImage();
    bool clicked = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = QApplication::activeModalWidget() == nullptr
                             ? nullptr
                             : qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress == nullptr || clicked || progress->value() < progress->maximum() / 2)
            return;
        clicked = true;
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start();
    for (const bool gif : {true, false}) {
        clicked = false;
        AnimationChoice choice;
        choice.bothFrames = true;
        choice.gif = gif;
        const QString path = gif ? folder.filePath(QStringLiteral("ruch.gif")) : folder.path();
        EXPECT_FALSE(Saver().Save(choice, Main(), path));
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(Files(folder.path()).isEmpty())
            << Files(folder.path()).join(u' ').toStdString();
    }
    const RunState& after = form->Model()->State();
    EXPECT_EQ(after.time, before.time);
    EXPECT_EQ(after.furthestQuarters, before.furthestQuarters);
    EXPECT_SAME_PICTURE(form->grab().toImage(), shown);
}

// The main window closed while the frames are counted ends the program as
// at any other time: the saving is given up, and no file is left.
TEST_F(AnimationTest, ClosingTheMainWindowWhileSavingGivesTheSavingUp) {
    Prepare(*form);
    Ticks(*form, 200);
    bool closed = false;
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (progress == nullptr || closed || progress->value() < 3)
            return;
        closed = true;
        form->close();
    });
    watch.start();
    AnimationChoice choice;
    choice.bothFrames = true;
    const QString path = folder.filePath(QStringLiteral("ruch.gif"));
    EXPECT_FALSE(Saver().Save(choice, Main(), path));
    ASSERT_TRUE(closed);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Files(folder.path()).isEmpty()) << Files(folder.path()).join(u' ').toStdString();
}

// Saved at x1 from a run at x1/4, the time beneath the charts tells the
// animation's tempo, which is x1 and goes unsaid, not the run's.
TEST_F(AnimationTest, TheTimeUnderBothFramesTellsTheAnimationsTempo) {
    Prepare(*form);
    Ticks(*form, 10);
    AnimationChoice choice;
    choice.bothFrames = true;
    choice.gif = false;
    const auto firstFrame = [&](const QString& name, const AnimationChoice& c) {
        const QString into = folder.filePath(name);
        QDir().mkpath(into);
        EXPECT_TRUE(Saver().Save(c, Main(), into)) << name.toStdString();
        return QImage(QDir(into).filePath(QStringLiteral("klatka-0001.png")));
    };
    const QImage atOne = firstFrame(QStringLiteral("x1"), choice);
    form->Time()->SetTempo(1);
    AnimationChoice realTime = choice;
    realTime.tempoInUse = false;
    EXPECT_SAME_PICTURE(firstFrame(QStringLiteral("x1-z-x1-4"), realTime), atOne);
    // Played at the run's x1/4, it says so.
    EXPECT_FALSE(firstFrame(QStringLiteral("x1-4"), choice) == atOne);
}

// A run whose step failed goes no further than that step: an animation that
// would reach it is refused with a Polish message and leaves nothing, and
// one that ends before it is saved.
TEST_F(AnimationTest, ARunEndedByAFailedStepIsSavedOnlyUpToIt) {
    Prepare(*form);
    form->NumEdit3->SetText(QStringLiteral("1") + QString(308, u'0') + QStringLiteral(".00"));
    QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
    {
        ErrorBoxWatcher watcher;
        for (int i = 0; i < 40 && watcher.Boxes().empty(); ++i) {
            Ticks(*form, 1);
            QApplication::processEvents();
        }
        ASSERT_EQ(watcher.Boxes().size(), 1u) << "the step's own error";
    }
    const double failedAt = form->Model()->State().time;
    for (const bool gif : {true, false}) {
        AnimationChoice choice;
        choice.gif = gif;
        const QString path = gif ? folder.filePath(QStringLiteral("ruch.gif")) : folder.path();
        ErrorBoxWatcher watcher;
        EXPECT_FALSE(Saver().Save(choice, Main(), path));
        ASSERT_EQ(watcher.Boxes().size(), 1u);
        const QString& text = watcher.Boxes().front().text;
        EXPECT_TRUE(text.contains(QStringLiteral("ruch wychodzi poza zakres liczb")))
            << text.toStdString();
        EXPECT_TRUE(text.contains(gif ? QStringLiteral("Plik nie został zapisany.")
                                      : QStringLiteral("Żadna klatka nie została zapisana.")))
            << text.toStdString();
        EXPECT_TRUE(Files(folder.path()).isEmpty())
            << Files(folder.path()).join(u' ').toStdString();
    }
    EXPECT_EQ(form->Model()->State().time, failedAt) << "the run as it was";
    form->Time()->StepBack();
    AnimationChoice before;
    before.gif = false;
    EXPECT_TRUE(Saver().Save(before, Main(), folder.path()));
    EXPECT_FALSE(Files(folder.path()).isEmpty());
}

// Where saving fails, a message says why and nothing is left behind.
TEST_F(AnimationTest, AFailureSaysWhyAndLeavesNoFile) {
    Prepare(*form);
    Ticks(*form, 50);
    AnimationChoice choice;
    choice.bothFrames = true;
    const auto failsWithMessage = [&](const QString& path, const AnimationChoice& c) {
        ErrorBoxWatcher watcher;
        EXPECT_FALSE(Saver().Save(c, Main(), path)) << path.toStdString();
        ASSERT_EQ(watcher.Boxes().size(), 1u) << path.toStdString();
        // Polish, and naming the place.
        const QString& text = watcher.Boxes().front().text;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QFileInfo(path).fileName())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Nie ")) ||
                    text.contains(QStringLiteral(" nie ")) ||
                    text.contains(QStringLiteral("wybierz pusty folder")))
            << text.toStdString();
    };
    // A folder that is not there.
    failsWithMessage(folder.filePath(QStringLiteral("brak/ruch.gif")), choice);
    AnimationChoice frames = choice;
    frames.gif = false;
    failsWithMessage(folder.filePath(QStringLiteral("brak")), frames);
    // A full disk: a file system of 64 kB.
    // The reason told is the writing's, not that of the temporary file's
    // removal after it, which Qt words as a cancel.
    const QString small = folder.filePath(QStringLiteral("mały"));
    QDir().mkpath(small);
    bool fullTried = false;
    {
        const Mounted full(small, "size=64k");
        fullTried = full.Mounted_();
        if (full.Mounted_()) {
            {
                ErrorBoxWatcher watcher;
                EXPECT_FALSE(
                    Saver().Save(choice, Main(), QDir(small).filePath(QStringLiteral("ruch.gif"))));
                ASSERT_EQ(watcher.Boxes().size(), 1u);
                const QString& text = watcher.Boxes().front().text;
                EXPECT_FALSE(text.contains(QStringLiteral("anulowan"), Qt::CaseInsensitive) ||
                             text.contains(QStringLiteral("cancel"), Qt::CaseInsensitive))
                    << text.toStdString();
            }
            failsWithMessage(QDir(small).filePath(QStringLiteral("ruch.gif")), choice);
            failsWithMessage(small, frames);
            EXPECT_TRUE(Files(small).isEmpty()) << Files(small).join(u' ').toStdString();
        }
    }
    // A read-only folder.
    const QString locked = folder.filePath(QStringLiteral("tylko-do-odczytu"));
    QDir().mkpath(locked);
    {
        const Mounted readOnly(locked, "ro,size=64k");
        if (!readOnly.Mounted_())
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        if (readOnly.Mounted_() || ::geteuid() != 0) {
            failsWithMessage(QDir(locked).filePath(QStringLiteral("ruch.gif")), choice);
            failsWithMessage(locked, frames);
            EXPECT_TRUE(Files(locked).isEmpty());
        }
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Frames of another's in the folder: refused, and theirs untouched.
    QFile theirs(folder.filePath(QStringLiteral("klatka-0001.png")));
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly));
    theirs.write("not ours");
    theirs.close();
    failsWithMessage(folder.path(), frames);
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), QByteArray("not ours"));
    // Said, not passed over: where no file system can be mounted (a user
    // without the right), the full disk went untried.
    if (!fullTried)
        GTEST_SKIP() << "no file system of its own could be mounted here: the full disk is untried";
}

// The menu, the dialog, Qt's file dialog and the progress, as a user goes
// through them; the file dialog opens where the last animation went.
TEST_F(AnimationTest, SavedFromTheMenuThroughTheDialogs) {
    Prepare(*form);
    Ticks(*form, 20);
    const QString path = folder.filePath(QStringLiteral("z-menu.gif"));
    int asked = 0;
    QString offered;
    QPointer<QFileDialog> seen;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog answered stays the modal one, hidden, until its loop
        // ends: a tick then must not answer it again.
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            if (files != seen) {
                seen = files;
                offered = files->selectedFiles().value(0);
            }
            // A new name: the file dialog would ask before replacing the first.
            const QString wanted = asked == 0 ? path : folder.filePath(QStringLiteral("drugi.gif"));
            files->selectFile(wanted);
            // On a busy machine the dialog may take the name a tick later.
            if (files->selectedFiles().value(0) != wanted)
                return;
            ++asked;
            // Taken as chosen: the dialog's own checks, which may still be
            // reading the folder, are Qt's.
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        } else if (auto* dialog = qobject_cast<AnimationDialog*>(modal)) {
            dialog->RateBox()->setCurrentIndex(1); // 10 a second
            dialog->PictureBox()->setCurrentIndex(1);
            EXPECT_EQ(dialog->Summary()->text(), QStringLiteral("21 klatek, 2,1 s animacji."));
            QTest::mouseClick(dialog->Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }
    });
    watch.start();
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->AnimationEntry()));
    EXPECT_EQ(asked, 1);
    QImageReader reader(path);
    EXPECT_EQ(reader.imageCount(), 21);
    EXPECT_EQ(reader.nextImageDelay(), 100);
    // Again: the file dialog starts from the last file.
    ASSERT_TRUE(ChooseInChartMenu(*form->PlotChart1, form->ChartEntries()->AnimationEntry()));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(offered, path);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("drugi.gif"))));
}

// From the show window's menu, the dialogs and the progress stand over the
// show window, which may fill the projector while the main window is an icon.
TEST_F(AnimationTest, SavedFromTheShowWindowWithTheDialogsOverIt) {
    Prepare(*form);
    Ticks(*form, 20);
    ShowWindow* show = form->OpenShowWindow();
    form->showMinimized();
    QApplication::processEvents();
    const QString path = folder.filePath(QStringLiteral("pokaz.gif"));
    QStringList over;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal->parentWidget() == nullptr)
            return;
        const QString owner = modal->parentWidget()->window() == show ? "show" : "other";
        const auto note = [&](const QString& what) {
            if (!over.contains(what))
                over << what;
        };
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            note(QStringLiteral("files:") + owner);
            files->selectFile(path);
            if (files->selectedFiles().value(0) == path)
                static_cast<QDialog*>(files)->done(QDialog::Accepted);
        } else if (auto* dialog = qobject_cast<AnimationDialog*>(modal)) {
            note(QStringLiteral("dialog:") + owner);
            dialog->RateBox()->setCurrentIndex(1); // 10 a second
            QTest::mouseClick(dialog->Buttons()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (qobject_cast<QProgressDialog*>(modal) != nullptr) {
            note(QStringLiteral("progress:") + owner);
        }
    });
    watch.start();
    TPlotChart& chart = *show->Chart(Observer::Inertial);
    QAction* entry = ChartMenuEntry(chart, QStringLiteral("Zapisz animację…"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ChooseInChartMenu(chart, entry));
    EXPECT_EQ(over.join(u' ').toStdString(), "dialog:show files:show progress:show");
    EXPECT_EQ(QImageReader(path).imageCount(), 21);
}

} // namespace

// Polish counts frames three ways: one, two to four (but not twelve to
// fourteen), and the rest.
TEST(AnimationDialogText, FramesAreCountedAsPolishSaysThem) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {1, "1 klatka"},     {2, "2 klatki"},     {4, "4 klatki"},        {5, "5 klatek"},
        {12, "12 klatek"},   {14, "14 klatek"},   {21, "21 klatek"},      {22, "22 klatki"},
        {111, "111 klatek"}, {124, "124 klatki"}, {30000, "30000 klatek"}};
    for (const auto& [frames, text] : cases)
        EXPECT_EQ(AnimationDialog::FrameCount(frames), QString::fromUtf8(text)) << frames;
}
