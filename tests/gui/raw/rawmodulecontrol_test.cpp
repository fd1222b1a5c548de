// The RAW window's controls: ids from the process-wide counter, the descriptor copy, the
// widget built from it, and an inactive control that refuses to show.
#include <QtTest>

#include "gui/raw/rawmodulecontrol.h"
#include "test_registry.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Standard output of f, through a temporary file.
QString Captured(const std::function<void()>& f)
{
    // Flushes before redirecting, so output already buffered for the console is not written into
    // the file.
    std::fflush(stdout);
    QTemporaryFile file;
    file.open();
    // Keeps a duplicate of the real standard output descriptor so it can be put back after f runs.
    const int saved = dup(fileno(stdout));
    dup2(file.handle(), fileno(stdout));
    f();
    // Flushes again while the file is still standard output, so f's buffered lines reach the file
    // and not the console.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    // Rewinds the file so the read starts at the beginning of what f wrote.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

}  // namespace

class RawModuleControlTest : public QObject
{
    Q_OBJECT

private slots:
    void idsCountFromZeroAcrossEveryControl()
    {
        CRawModuleValueContainer values;
        const int first = CRawModuleControlBase::g_iId;  // other classes may have made controls
        CRawModuleSlider slider(nullptr, 7, *values.m_Sliders.Find(CRawModuleGroupData::eITEM_DISTORTION_ZOOM));
        CRawModuleSpinBox spin(nullptr, 0, values.m_SpinBoxes.Get(2));
        CRawModuleCheckBox check(nullptr, 9, values.m_CheckBoxes.Get(1));
        CRawModuleControlSpacer spacer(nullptr, 3, nullptr);
        // Ids come out consecutive in construction order (first to first + 3), whatever group
        // index each constructor is given (7, 0, 9, 3).
        QCOMPARE(slider.GetId(), first);
        QCOMPARE(spin.GetId(), first + 1);
        QCOMPARE(check.GetId(), first + 2);
        QCOMPARE(spacer.GetId(), first + 3);
        QCOMPARE(slider.GetGroupIdx(), 7);
        QVERIFY(!slider.IsActive());
        QCOMPARE(slider.GetDesc().iMin, 500);
        QCOMPARE(slider.GetSpinBox() != nullptr, true);
        QCOMPARE(spin.minimum(), 0);
        QCOMPARE(spin.maximum(), 255);
        QCOMPARE(check.text(), QStringLiteral("360-Grad Panorama-Modus"));
        QCOMPARE(spacer.GetDesc().eItem, 86);
    }

    void inactiveControlsStayHidden()
    {
        CRawModuleValueContainer values;
        QWidget parent;
        auto* slider = new CRawModuleSlider(&parent, 8, *values.m_Sliders.Find(CRawModuleGroupData::eITEM_FX_SEPIA));
        parent.show();
        // Showing an inactive control prints the hide message with its id and leaves it hidden.
        const QString shown = Captured([&] { slider->setVisible(true); });
        QCOMPARE(shown, QStringLiteral("CRawModuleControl::setVisible() -> Hide control %1 since it's not active.\n")
                            .arg(slider->GetId()));
        QVERIFY(!slider->isVisible());
        // Hiding prints nothing, active or not.
        QCOMPARE(Captured([&] { slider->setVisible(false); }), QString());
        slider->SetActive(true);
        // Once active, the same call shows the control silently.
        QCOMPARE(Captured([&] { slider->setVisible(true); }), QString());
        QVERIFY(slider->isVisible());
    }
};

NEVKO_REGISTER_QTEST(RawModuleControlTest)
#include "rawmodulecontrol_test.moc"
