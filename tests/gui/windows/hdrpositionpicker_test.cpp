// The position picker: widgets per mode, values and their setters, the clamping rules, the
// curve presets and curve files, the display's hit test and drags, the adaptation to a
// series and picking from the central view through the input grab.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <iostream>
#include <memory>
#include <sstream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "gui/globalstate.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/views/previewlabel.h"
#include "model/exposureseries.h"
#include "tests/shared/modalresponder.h"
#include "tests/shared/buildpaths.h"
#include "test_registry.h"

namespace {

using Picker = HDRPositionPicker;

// Standard output captured while it lives.
struct SCout {
    std::ostringstream text;
    std::streambuf* old = std::cout.rdbuf(text.rdbuf());
    ~SCout() { std::cout.rdbuf(old); }
    int lines() const
    {
        const std::string s = text.str();
        return int(std::count(s.begin(), s.end(), '\n'));
    }
};

// A series of the given full size (no buffers) as the current one while it lives.
struct SSeries {
    CExposureSeries* series = new CExposureSeries(false);
    CExposureSeries* saved = g_pExposureSeries;
    SSeries(unsigned w, unsigned h)
    {
        series->m_uiWidth = w;
        series->m_uiHeight = h;
        g_pExposureSeries = series;
    }
    ~SSeries()
    {
        g_pExposureSeries = saved;
        delete series;
    }
};

// The central view's picture label (g_pPreviewImage while it lives), w x h, with a count of
// the presses that reach it.
class CPressCounter : public QObject
{
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};
struct SCentralView {
    QWidget area;
    _QPreviewLabel* label = new _QPreviewLabel(&area);
    CPressCounter counter;
    SCentralView(int w, int h)
    {
        area.resize(w, h);
        label->resize(w, h);
        label->installEventFilter(&counter);
    }
};

// Root passes every permission check; these tests need a folder that refuses writing, so
// the file-permission override is dropped from the effective set while this lives.
struct SNoPermissionOverride {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool dropped = false;
    SNoPermissionOverride()
    {
        if (geteuid() != 0 || syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped = syscall(SYS_capset, &header, lowered) == 0;
    }
    ~SNoPermissionOverride()
    {
        if (dropped)
            syscall(SYS_capset, &header, saved);
    }
};

void points(const Picker& p, float* out, int count)
{
    for (int i = 0; i < count; ++i)
        p.GetPos(out + 2 * i, out + 2 * i + 1, unsigned(i));
}

void setCurve(Picker& p, const float (&v)[12])
{
    for (int i = 0; i < 6; ++i)
        p.SetPos(v[2 * i], v[2 * i + 1], unsigned(i));
}

void press(QWidget* w, Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(w, button, Qt::NoModifier, at);
}

}  // namespace

class PositionPickerTest : public QObject
{
    Q_OBJECT

private slots:
    void widgetsPerMode()
    {
        struct SCase {
            Picker::EMode mode;
            bool caption, stackShown, pipette, position, spins, combo, curveButtons, display;
        };
        const SCase cases[] = {
            {Picker::ePOSITION, true, true, false, true, true, false, false, true},
            {Picker::eLINE, true, false, false, false, false, false, false, true},
            {Picker::eTRIANGLE, true, false, false, false, false, false, false, true},
            {Picker::eSPLINE, true, true, false, false, false, true, true, true},
            {Picker::eCOLOR, true, true, true, false, true, false, false, true},
            {Picker::eGEOMETRY, false, false, false, false, false, false, false, false},
        };
        for (const SCase& c : cases) {
            const QString tag = QString::number(c.mode);
            Picker p(c.mode, QStringLiteral("Mitte"), nullptr, Picker::eEFFECT);
            QCOMPARE(p.Mode(), c.mode);
            QCOMPARE(p.StackedArea()->isHidden(), !c.stackShown);
            QCOMPARE(p.PipetteButton() && !p.PipetteButton()->isHidden(), c.pipette);
            QCOMPARE(p.PositionButton() && !p.PositionButton()->isHidden(), c.position);
            QCOMPARE(p.SpinBox(0) != nullptr, c.spins);
            QCOMPARE(p.PresetCombo() != nullptr, c.combo);
            QCOMPARE(p.CurveButton(0) != nullptr, c.curveButtons);
            QCOMPARE(p.Display() != nullptr, c.display);
            QCOMPARE(!p.findChildren<QLabel*>().isEmpty() &&
                         p.findChildren<QLabel*>().first()->text() == QStringLiteral("Mitte"),
                     c.caption);
            if (c.display)
                QCOMPARE(p.Display()->size(), QSize(262, 262));
        }
        Picker position(Picker::ePOSITION, QString(), nullptr);
        QCOMPARE(position.ValueLabel(0)->text(), QStringLiteral(" X:"));
        QCOMPARE(position.ValueLabel(1)->text(), QStringLiteral(" Y:"));
        QVERIFY(position.SpinBox(2)->isHidden());
        QVERIFY(!position.SpinBox(1)->isHidden());
        QVERIFY(!position.SpinBox(0)->keyboardTracking());
        Picker colour(Picker::eCOLOR, QString(), nullptr);
        QVERIFY(colour.ValueLabel(1)->isHidden());
        QVERIFY(!colour.SpinBox(2)->isHidden());
        QVERIFY(colour.SpinBox(2)->styleSheet().contains(QStringLiteral("border-color: blue")));
        QCOMPARE(colour.StackedArea()->minimumWidth(), 180);
        // Spin boxes are shown and hidden only where the mode has them.
        colour.SetSpinBoxesVisible(false);
        QVERIFY(colour.SpinBox(0)->isHidden());
        Picker line(Picker::eLINE, QString(), nullptr);
        line.SetSpinBoxesVisible(false);  // nothing to hide, nothing happens
    }

    void settersStoreWithoutSignal()
    {
        Picker colour(Picker::eCOLOR, QString(), nullptr);
        QSignalSpy spy(&colour, &Picker::valueUpdated);
        colour.SetColor(255, 0, 0);
        float v[Picker::VALUE_COUNT];
        colour.GetValues(v);
        QCOMPARE(v[2], 1.0f);
        QCOMPARE(v[3], 0.0f);
        QCOMPARE(v[4], 0.0f);
        QCOMPARE(colour.SpinBox(0)->value(), 255);
        QCOMPARE(colour.SpinBox(1)->value(), 0);
        QCOMPARE(colour.SpinBox(2)->value(), 0);
        colour.SetColor(0.5f, 0.25f, 1.0f);  // truncated to 255ths
        colour.GetValues(v);
        QCOMPARE(v[2], 127.0f / 255.0f);
        QCOMPARE(v[3], 63.0f / 255.0f);
        // SetPos keeps a place outside the circle; setPos pulls it onto the edge.
        colour.SetPos(1.0f, 0.5f, 0);
        colour.GetValues(v);
        QCOMPARE(v[0], 1.0f);
        colour.setPos(0.9f, 0.9f, 0);
        colour.GetValues(v);
        QVERIFY(std::fabs(std::hypot(v[0] - 0.5f, v[1] - 0.5f) - 0.5f) < 1e-6f);
        QCOMPARE(v[0], v[1]);
        colour.SetDefaultValue(0, 255, 0);
        colour.ResetToDefaultValues(true);
        QCOMPARE(spy.count(), 0);

        // Position: spin boxes follow SetPos with the truncated (maximum + 1) x.
        Picker position(Picker::ePOSITION, QString(), nullptr);
        QSignalSpy positionSpy(&position, &Picker::valueUpdated);
        position.SpinBox(0)->setMaximum(1000);
        position.SetPos(0.5f, 0.25f, 0);
        QCOMPARE(position.SpinBox(0)->value(), 500);
        QCOMPARE(position.SpinBox(1)->value(), 64);  // trunc(256 * 0.25)
        position.SetPos(1.0f, 0.0f, 0);
        QCOMPARE(position.SpinBox(0)->value(), 1000);  // 1001 is clamped by the spin box
        position.SetDefaultValue(0.125f, 0.5f, 0u);
        position.ResetToDefaultValues(false);
        float x = 0, y = 0;
        position.GetPos(&x, &y, 0);
        QCOMPARE(x, 0.125f);
        QCOMPARE(position.SpinBox(0)->value(), 125);
        position.ForceValueUpdate();
        QCOMPARE(positionSpy.count(), 1);

        // A typed value (valueChanged once editing is done) moves the point and emits once.
        position.SpinBox(0)->setValue(250);
        QCOMPARE(positionSpy.count(), 2);
        position.GetPos(&x, &y, 0);
        QCOMPARE(x, 0.25f);
        QCOMPARE(y, 0.5f);
        colour.SpinBox(1)->setValue(255);
        QCOMPARE(spy.count(), 1);
        colour.GetValues(v);
        QCOMPARE(v[3], 1.0f);

        // Geometry sets: four points each; a set beyond the points is skipped.
        Picker geometry(Picker::eGEOMETRY, QString(), nullptr);
        geometry.SetGeometry(1, 2, 3, 4, 5, 6, 7, 8, 31);
        geometry.SetGeometry(9, 9, 9, 9, 9, 9, 9, 9, 32);
        float g[8] = {};
        geometry.GetGeometry(g, g + 1, g + 2, g + 3, g + 4, g + 5, g + 6, g + 7, 31);
        QCOMPARE(QVector<float>(g, g + 8), QVector<float>({1, 2, 3, 4, 5, 6, 7, 8}));
        geometry.GetValues(v);
        QCOMPARE(v[248], 1.0f);
        QCOMPARE(v[255], 8.0f);
    }

    void clampMinDistTable()
    {
        struct SCase {
            Picker::EMode mode;
            unsigned point;
            float x, y, wantX, wantY;
        };
        // Line ends at (0, 0) and (0.5, 0.5); curve points at x 0, 0.2, 0.4, 0.6, 0.8, 1.
        const SCase cases[] = {
            {Picker::eLINE, 0, 0.5f, 0.52f, 0.0f, 0.0f},  // near the other end: refused
            {Picker::eLINE, 1, 0.05f, 0.0f, 0.5f, 0.5f},  // exactly 0.05 away: refused too
            {Picker::eLINE, 1, 0.0625f, 0.0f, 0.0625f, 0.0f},  // farther: taken
            {Picker::eSPLINE, 2, 0.24f, 0.9f, 0.4f, 0.9f},  // too near point 1: x stays, y follows
            {Picker::eSPLINE, 2, 0.56f, 0.1f, 0.4f, 0.1f},  // too near point 3
            {Picker::eSPLINE, 2, 0.3f, 0.1f, 0.3f, 0.1f},
            {Picker::eSPLINE, 0, 0.02f, 0.3f, 0.0f, 0.3f},  // the ends stay at 0 and 1
            {Picker::eSPLINE, 5, 0.97f, 0.3f, 1.0f, 0.3f},
            {Picker::eSPLINE, 7, 0.97f, 0.3f, 0.97f, 0.3f},  // beyond the six points: free
            {Picker::ePOSITION, 0, 1.5f, -2.0f, 1.5f, -2.0f},
        };
        for (const SCase& c : cases) {
            Picker p(c.mode, QString(), nullptr);
            if (c.mode == Picker::eLINE)
                p.SetPos(0.5f, 0.5f, 1);
            if (c.mode == Picker::eSPLINE)
                setCurve(p, {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1});
            float x = c.x, y = c.y;
            p.ClampMinDist(x, y, c.point);
            QVERIFY2(x == c.wantX && y == c.wantY,
                     qPrintable(QStringLiteral("mode %1 point %2: %3, %4").arg(c.mode).arg(c.point).arg(x).arg(y)));
        }
    }

    void presetsFromTheCombo()
    {
        Picker p(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
        p.SetSplineMode(Picker::eGRADATION, 1);
        QCOMPARE(p.PresetCombo()->count(), 12);
        QCOMPARE(p.PresetCombo()->currentIndex(), 1);
        p.PresetCombo()->setCurrentIndex(0);
        QSignalSpy spy(&p, &Picker::valueUpdated);
        for (int k = 1; k <= Picker::SPLINE_PRESETS; ++k) {
            p.PresetCombo()->setCurrentIndex(k);
            QCOMPARE(spy.count(), k);
            float v[12];
            points(p, v, 6);
            for (int i = 0; i < 6; ++i) {
                QCOMPARE(v[2 * i], Picker::s_ppppfSplineDefaults[0][k - 1][i][0]);
                QCOMPARE(v[2 * i + 1], Picker::s_ppppfSplineDefaults[0][k - 1][i][1]);
            }
        }
        // "inverted" holds (0, 1) .. (1, 0): a spot check of the table itself.
        float v[12];
        points(p, v, 6);
        QCOMPARE(QVector<float>(v, v + 12), QVector<float>({0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}));
        // The custom entry loads and emits nothing.
        p.PresetCombo()->setCurrentIndex(0);
        QCOMPARE(spy.count(), Picker::SPLINE_PRESETS);
        points(p, v, 6);
        QCOMPARE(v[1], 1.0f);
        // A reset reselects the stored preset (linear) and makes it the defaults.
        p.ResetToDefaultValues(false);
        points(p, v, 6);
        QCOMPARE(v[3], 0.2f);
        float d[Picker::VALUE_COUNT];
        p.GetDefaultValues(d);
        QCOMPARE(d[3], 0.2f);

        Picker effect(Picker::eSPLINE, QString(), nullptr, Picker::eEFFECT);
        effect.SetSplineMode(Picker::eEFFECT, 3);  // midtones
        points(effect, v, 6);
        QCOMPARE(v[5], 0.85f);
        QCOMPARE(v[11], 0.0f);
    }

    void refreshFindsTheFirstPresetWithinTolerance()
    {
        struct SCase {
            float v[12];
            int index;
        };
        const SCase cases[] = {
            {{0, 0, 0.25f, 0.15f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}, 1},  // linear within 0.05
            {{0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.625f, 0.8f, 0.84f, 1, 1}, 1},  // linear and bright light
            {{0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1}, 8},  // bright light only
            {{0, 0, 0.2f, 0.3f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}, 0},    // none
        };
        for (const SCase& c : cases) {
            Picker p(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
            p.SetSplineMode(Picker::eGRADATION, 5);
            QSignalSpy spy(&p, &Picker::valueUpdated);
            setCurve(p, c.v);
            p.RefreshComboBox();
            QCOMPARE(p.PresetCombo()->currentIndex(), c.index);
            QCOMPARE(spy.count(), 0);
            float v[12];
            points(p, v, 6);
            QCOMPARE(v[3], c.v[3]);  // nothing loaded
        }
    }

    void curveFilesRoundTripAndReadKeyByKey()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("curve.ini"));
        Picker p(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
        const float curve[12] = {0, 0.1f, 0.15f, 0.3333333f, 0.41f, 0.5f, 0.6f, 0.77f, 0.8123f, 0.9f, 1, 0.95f};
        setCurve(p, curve);
        {
            SCout out;
            QVERIFY(p.SplineToSettings(path));
            QCOMPARE(out.lines(), 6);
            QVERIFY(out.text.str().find("\nx2: 0.15 - y2: 0.333333\n") != std::string::npos);
        }
        Picker q(Picker::eSPLINE, QString(), nullptr, Picker::eEFFECT);
        q.SetSplineMode(Picker::eEFFECT, 2);
        QSignalSpy spy(&q, &Picker::valueUpdated);
        q.SplineFromSettings(path);
        float v[12];
        points(q, v, 6);
        QCOMPARE(QVector<float>(v, v + 12), QVector<float>(curve, curve + 12));
        QCOMPARE(q.PresetCombo()->currentIndex(), 0);
        QCOMPARE(spy.count(), 0);  // the reader itself neither redraws nor emits

        // The committed file written by this code: the keys are read one by one.
        QSettings fixture(buildpaths::InSource("/tests/gui/data/positionpicker_curve.ini"), QSettings::IniFormat);
        const float written[12] = {0, 0.125f, 0.2f, 0.3f, 0.45f, 0.5f, 0.55f, 0.6f, 0.8f, 0.85f, 1, 0.9f};
        for (int k = 1; k <= 6; ++k) {
            QCOMPARE(fixture.value(QStringLiteral("x%1").arg(k)).toFloat(), written[2 * (k - 1)]);
            QCOMPARE(fixture.value(QStringLiteral("y%1").arg(k)).toFloat(), written[2 * (k - 1) + 1]);
        }
        q.SplineFromSettings(buildpaths::InSource("/tests/gui/data/positionpicker_curve.ini"));
        points(q, v, 6);
        QCOMPARE(QVector<float>(v, v + 12), QVector<float>(written, written + 12));

        // Only "x3" and "y3": point 2 changes alone; "x2=abc" leaves point 1.
        {
            QSettings partial(dir.filePath(QStringLiteral("partial.ini")), QSettings::IniFormat);
            partial.setValue(QStringLiteral("x3"), 0.42f);
            partial.setValue(QStringLiteral("y3"), 0.24f);
            partial.setValue(QStringLiteral("x2"), QStringLiteral("abc"));
            partial.setValue(QStringLiteral("y2"), 0.5f);
        }
        q.SplineFromSettings(dir.filePath(QStringLiteral("partial.ini")));
        float after[12];
        points(q, after, 6);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(after[i], i == 4 ? 0.42f : i == 5 ? 0.24f : written[i]);
        // A missing file changes nothing.
        q.SplineFromSettings(dir.filePath(QStringLiteral("missing.ini")));
        points(q, v, 6);
        QCOMPARE(QVector<float>(v, v + 12), QVector<float>(after, after + 12));
    }

    void clipboardCopiesBetweenFamilies()
    {
        QTemporaryDir dir;
        const QString savedFolder = HDRCollapsible::UserFolder();
        HDRCollapsible::SetUserFolder(dir.path() + QLatin1Char('/'));
        Picker from(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
        from.SetSplineMode(Picker::eGRADATION, 3);
        Picker to(Picker::eSPLINE, QString(), nullptr, Picker::eEFFECT);
        to.SetSplineMode(Picker::eEFFECT, 1);
        QSignalSpy spy(&to, &Picker::valueUpdated);
        {
            SCout out;
            from.CurveButton(0)->click();
        }
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("spline.ini"))));
        to.CurveButton(1)->click();
        QCOMPARE(spy.count(), 1);
        float a[12], b[12];
        points(from, a, 6);
        points(to, b, 6);
        QCOMPARE(QVector<float>(b, b + 12), QVector<float>(a, a + 12));
        QCOMPARE(to.PresetCombo()->currentIndex(), 0);
        HDRCollapsible::SetUserFolder(savedFolder);
    }

    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/curve.ini");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("[General]\nx1=0.5\n");
        }
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        Picker p(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
        p.SetSplineMode(Picker::eGRADATION, 1);
        QString shown;
        bool saved = true;
        {
            SNoPermissionOverride noOverride;
            modaltest::ModalResponder<QMessageBox> responder([&](QMessageBox* box) {
                shown = box->text();
                box->reject();
            });
            SCout out;
            saved = p.SplineToSettings(path);
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!saved);
        QVERIFY(shown.startsWith(QString::fromUtf8("Die Kurvendatei konnte nicht gespeichert werden")));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("[General]\nx1=0.5\n"));
    }

    void hitTestAndDrags()
    {
        // Hit test: strictly within 6 display pixels each way; a curve's y is drawn upwards.
        Picker curve(Picker::eSPLINE, QString(), nullptr, Picker::eGRADATION);
        curve.SetSplineMode(Picker::eGRADATION, 1);
        const float px = 6.0f / 262.0f;
        struct SCase {
            float fx, fy;
            int active;
        };
        const SCase cases[] = {
            {0.4f + 0.9f * px, 0.6f, 2},  // point 2 at (0.4, 0.4) is drawn at y 0.6
            {0.4f, 0.4f, -1},
            {0.4f + 1.05f * px, 0.6f, -1},
            {0.4f + 6.0f / 262.0f, 1.0f - 0.4f, -1},  // exactly 6 pixels away: outside
            {1.0f, 0.0f + 0.5f * px, 5},  // the top edge holds the curve value 1
        };
        for (const SCase& c : cases) {
            curve.mouseMove(c.fx, c.fy);
            QCOMPARE(curve.ActivePoint(), c.active);
        }

        // A curve drag moves point 2's y freely, keeps x off its neighbours and shows the
        // custom entry; the owner hears of it once, on release.
        QSignalSpy curveSpy(&curve, &Picker::valueUpdated);
        curve.mouseMove(0.4f, 0.6f);
        curve.mouseDrag(0.5f, 0.3f);
        curve.mouseDrag(0.58f, 0.2f);
        QCOMPARE(curveSpy.count(), 0);
        curve.mouseRelease(0.58f, 0.2f);
        QCOMPARE(curveSpy.count(), 1);
        float x = 0, y = 0;
        curve.GetPos(&x, &y, 2);
        QCOMPARE(x, 0.5f);
        QCOMPARE(y, 0.8f);
        QCOMPARE(curve.PresetCombo()->currentIndex(), 0);

        // Line: two close ends pick point 0; a press away from the ends moves nothing.
        Picker line(Picker::eLINE, QString(), nullptr);
        QSignalSpy lineSpy(&line, &Picker::valueUpdated);
        line.SetPos(0.5f, 0.5f, 0);
        line.SetPos(0.51f, 0.5f, 1);
        line.mouseMove(0.505f, 0.5f);
        QCOMPARE(line.ActivePoint(), 0);
        line.mouseMove(0.1f, 0.1f);
        line.mousePress(0.1f, 0.1f);
        line.mouseDrag(0.2f, 0.2f);
        line.mouseRelease(0.2f, 0.2f);
        QCOMPARE(lineSpy.count(), 0);
        line.SetPos(0.9f, 0.9f, 1);
        // Through the display label: hover on point 0, drag, release.
        HDRPositionPickerLabel* display = line.Display();
        QMouseEvent hover(QEvent::MouseMove, QPointF(131, 131), display->mapToGlobal(QPointF(131, 131)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(display, &hover);
        QCOMPARE(line.ActivePoint(), 0);
        QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(131, 131), display->mapToGlobal(QPointF(131, 131)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(display, &pressEvent);
        QMouseEvent drag(QEvent::MouseMove, QPointF(65.5, 196.5), display->mapToGlobal(QPointF(65.5, 196.5)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(display, &drag);
        QCOMPARE(lineSpy.count(), 0);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(65.5, 196.5),
                            display->mapToGlobal(QPointF(65.5, 196.5)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(display, &release);
        QCOMPARE(lineSpy.count(), 1);
        line.GetPos(&x, &y, 0);
        QCOMPARE(x, 0.25f);
        QCOMPARE(y, 0.75f);

        // Position: a press moves the point at once; the release emits once.
        Picker position(Picker::ePOSITION, QString(), nullptr);
        QSignalSpy positionSpy(&position, &Picker::valueUpdated);
        position.mousePress(0.75f, 0.25f);
        position.GetPos(&x, &y, 0);
        QCOMPARE(x, 0.75f);
        QCOMPARE(y, 0.25f);
        QCOMPARE(position.ActivePoint(), 0);
        position.mouseRelease(0.75f, 0.25f);
        QCOMPARE(positionSpy.count(), 1);
    }

    void seriesSizeAndCentrePick()
    {
        Picker position(Picker::ePOSITION, QString(), nullptr);
        Picker colour(Picker::eCOLOR, QString(), nullptr);
        position.UpdateExposureSeries();  // no series: nothing changes
        QCOMPARE(position.SpinBox(0)->maximum(), 255);
        {
            SSeries series(6000, 4000);
            position.UpdateExposureSeries();
            colour.UpdateExposureSeries();
        }
        QCOMPARE(position.SpinBox(0)->maximum(), 6000);
        QCOMPARE(position.SpinBox(1)->maximum(), 4000);
        QCOMPARE(colour.SpinBox(0)->maximum(), 255);
        QCOMPARE(position.Display()->size(), QSize(262, 196));
        {
            SSeries portrait(3000, 4000);
            colour.UpdateExposureSeries();
        }
        QCOMPARE(colour.Display()->size(), QSize(262, 262));

        SCentralView view(600, 400);
        QSignalSpy spy(&position, &Picker::valueUpdated);
        position.PositionButton()->click();
        QCOMPARE(Picker::s_ePickingMode, 0);
        QVERIFY(QApplication::overrideCursor());
        press(view.label, Qt::LeftButton, QPoint(300, 200));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(position.SpinBox(0)->value(), 3000);
        QCOMPARE(position.SpinBox(1)->value(), 2000);
        QCOMPARE(view.counter.presses, 0);  // consumed
        QTest::mouseRelease(view.label, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
        // A second pick in the same grab; a press x and y swapped would miss this.
        press(view.label, Qt::LeftButton, QPoint(150, 300));
        float x = 0, y = 0;
        position.GetPos(&x, &y, 0);
        QCOMPARE(x, 0.25f);
        QCOMPARE(y, 0.75f);
        QTest::mouseRelease(view.label, Qt::LeftButton, Qt::NoModifier, QPoint(150, 300));
        // A key ends the pick.
        QTest::keyClick(view.label, Qt::Key_A);
        QCOMPARE(Picker::s_ePickingMode, -1);
        QVERIFY(!position.PositionButton()->isChecked());
        QVERIFY(!QApplication::overrideCursor());
    }

    void colourPickAndItsEnd()
    {
        Picker colour(Picker::eCOLOR, QString(), nullptr);
        SCentralView view(100, 50);
        QSignalSpy spy(&colour, &Picker::valueUpdated);
        colour.PipetteButton()->click();
        QCOMPARE(Picker::s_ePickingMode, 4);
        // No picture: the press is consumed and picks nothing.
        press(view.label, Qt::LeftButton, QPoint(10, 10));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(view.counter.presses, 0);
        QTest::mouseRelease(view.label, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // A picture at twice the label's size: the pixel under (x, y) is (2x, 2y).
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(qRgb(0, 0, 0));
        picture.setPixel(60, 20, qRgb(200, 100, 50));
        view.label->setPixmap(QPixmap::fromImage(picture));
        press(view.label, Qt::LeftButton, QPoint(30, 10));
        QCOMPARE(spy.count(), 1);
        float v[Picker::VALUE_COUNT];
        colour.GetValues(v);
        QCOMPARE(v[2], 200.0f / 255.0f);
        QCOMPARE(v[3], 100.0f / 255.0f);
        QCOMPARE(v[4], 50.0f / 255.0f);
        QTest::mouseRelease(view.label, Qt::LeftButton, Qt::NoModifier, QPoint(30, 10));
        // The window's copy of a press (the toolkit hands it to the window before the widget)
        // does not end the grab.
        QWindow window;
        QMouseEvent windowPress(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &windowPress);
        QCOMPARE(Picker::s_ePickingMode, 4);
        // A right press ends the pick and reaches the central view.
        press(view.label, Qt::RightButton, QPoint(30, 10));
        QCOMPARE(Picker::s_ePickingMode, -1);
        QCOMPARE(view.counter.presses, 1);
        QVERIFY(!colour.PipetteButton()->isChecked());
        QCOMPARE(spy.count(), 1);
        QVERIFY(!QApplication::overrideCursor());
        // QTest remembers held buttons for later classes: let the right button go.
        QTest::mouseRelease(view.label, Qt::RightButton, Qt::NoModifier, QPoint(30, 10));
    }

    void pickerDeletedMidPickLeavesNoGrab()
    {
        auto* colour = new Picker(Picker::eCOLOR, QString(), nullptr);
        colour->PipetteButton()->click();
        QVERIFY(CGlobalState::Instance());
        QCOMPARE(Picker::s_ePickingMode, 4);
        QVERIFY(QApplication::overrideCursor());
        delete colour;
        QCOMPARE(CGlobalState::Instance(), nullptr);
        QCOMPARE(Picker::s_ePickingMode, -1);
        QVERIFY(!QApplication::overrideCursor());
        // Events after it reach their targets without touching the dead picker.
        QWidget target;
        QTest::keyClick(&target, Qt::Key_B);
        CGlobalState::DeleteInstance();
    }
};

NEVKO_REGISTER_QTEST(PositionPickerTest)
#include "hdrpositionpicker_test.moc"
