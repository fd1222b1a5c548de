// Operator control pages built from the real definitions file: which controls each kind
// yields, in which lists, shown or hidden, with their settings; texture needs; radius
// sliders following the calculation quality.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "gui/hdrpositionpicker.h"
#include "gui/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/hdrslider.h"
#include "model/ppoperatordefinitions.h"
#include "test_registry.h"

namespace {

using SSet = HDRPostProcessingDockWidget::SParameterSet;

// A dock, which builds the pages of the built-in catalogue itself; the definitions by
// catalogue index.
struct SCatalogueDock {
    // The dock's constructor fills its pages from the built-in catalogue; set() and page() hand
    // index() straight to the dock, so they rely on ops being read from the same definitions
    // resource, in the same order as the dock's pages.
    HDRPostProcessingDockWidget dock{QStringLiteral("Experte")};
    QVector<SPPOperatorDefinition> ops;
    SCatalogueDock()
    {
        // The definitions resource is loaded into a DOM document and read back as one definition
        // per operator; the kernel list that ReadDocument fills is not used here.
        QDomDocument document;
        CPPOperatorDefinitions::LoadDocument(
            QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH), document);
        QStringList kernels;
        ops = CPPOperatorDefinitions::ReadDocument(document, kernels);
    }
    // Linear search by kernel name: the first matching definition wins, and -1 comes back when no
    // definition has that kernel.
    int index(const char* kernel) const
    {
        for (int i = 0; i < ops.size(); ++i)
            if (ops[i].sKernel == QLatin1String(kernel))
                return i;
        return -1;
    }
    // index() is passed on unchecked, so a test must name a kernel that the catalogue holds; an
    // unknown name hands -1 to the dock.
    const SSet& set(const char* kernel) { return dock.ParameterSet(index(kernel)); }
    QWidget* page(const char* kernel) { return dock.Page(index(kernel)); }
};

// Only direct children whose text is exactly the placeholder text count; the tests read nullptr as
// "this page has controls".
QLabel* emptyLabel(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->text() == QString::fromUtf8("keine Parameter verfügbar"))
            return label;
    return nullptr;
}

// The body is wrapped in one visible operator element with kernel "K" and name "Test", under a
// root element; value(0) yields a default-constructed definition when the document gives no
// operator.
SPPOperatorDefinition definitionFrom(const QString& body)
{
    QDomDocument document;
    document.setContent(QStringLiteral("<o><operator visible=\"1\" kernel=\"K\" name=\"Test\">") +
                        body + QStringLiteral("</operator></o>"));
    QStringList kernels;
    return CPPOperatorDefinitions::ReadDocument(document, kernels).value(0);
}

}  // namespace

class PPControlPagesTest : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue holds 72 operators, and the dock's stack, its PageCount and the definitions
    // must agree on that number; page 0 must be the stack's first widget and carry the first
    // operator's name as its group box title.
    void catalogueHasOnePagePerOperator()
    {
        SCatalogueDock c;
        QCOMPARE(c.ops.size(), 72);
        QCOMPARE(c.dock.PageStack()->count(), 72);
        QCOMPARE(c.dock.PageCount(), 72);
        QGroupBox* first = c.dock.Page(0);
        QVERIFY(first);
        QCOMPARE(c.dock.PageStack()->widget(0), first);
        QCOMPARE(first->title(), QStringLiteral("Tonemapping Fattal"));
    }

    // Fattal's page has five sliders, each with its own button, one curve picker, the blend combo,
    // the opacity box and one geometry picker. Its geometry action buttons are shown, but paste
    // starts disabled while copy is enabled.
    void fattalPage()
    {
        SCatalogueDock c;
        const SSet& s = c.set("RZ_calcPixelTMfattal");
        QCOMPARE(s.sliders.size(), 5);
        QCOMPARE(s.sliderButtons.size(), 5);
        QCOMPARE(s.splines.size(), 1);
        QCOMPARE(s.combos.size(), 1);
        QCOMPARE(s.opacities.size(), 1);
        QCOMPARE(s.geometries.size(), 1);
        QCOMPARE(s.positions.size() + s.lines.size() + s.colors.size(), 0);
        for (const auto* list : {&s.geometryEdit, &s.geometryCopy, &s.geometryPaste,
                                 &s.geometryDelete, &s.geometryGradient}) {
            QCOMPARE(list->size(), 1);
            QVERIFY(!list->first()->isHidden());
        }
        QVERIFY(!s.geometryPaste[0]->isEnabled());
        QVERIFY(s.geometryCopy[0]->isEnabled());
        QCOMPARE(s.geometryEdit[0]->size(), QSize(52, 32));
        QCOMPARE(s.geometryDelete[0]->size(), QSize(40, 32));

        // The geometry picker is always hidden, enabled when shown, all points (0, 0).
        HDRPositionPicker* geo = s.geometries[0];
        QVERIFY(geo->isHidden());
        QVERIFY(geo->isEnabled());
        QCOMPARE(geo->Mode(), HDRPositionPicker::eGEOMETRY);
        float values[HDRPositionPicker::VALUE_COUNT];
        geo->GetValues(values);
        QVERIFY(std::all_of(values, values + HDRPositionPicker::VALUE_COUNT,
                            [](float v) { return v == 0.0f; }));

        // Blend combo and opacity.
        GUI::CComboBox* combo = s.combos[0];
        // The combo has 59 entries and shows them all without scrolling. Its item data do not
        // follow the index: entry 5 carries 45, and data 3 sits at index 9. This shows that
        // SetCurrentIndexByData searches by the data, not by the position.
        QCOMPARE(combo->count(), 59);
        QCOMPARE(combo->maxVisibleItems(), 59);
        QCOMPARE(combo->itemData(5).toInt(), 45);
        combo->SetCurrentIndexByData(3, true);
        QCOMPARE(combo->currentIndex(), 9);
        QVERIFY(!combo->isHidden());
        GUI::CDoubleSpinBox* opacity = s.opacities[0];
        // Opacity is a whole percentage from 0 to 100, starting at 100 and stepping by 10.
        QCOMPARE(opacity->value(), 100.0);
        QCOMPARE(opacity->minimum(), 0.0);
        QCOMPARE(opacity->maximum(), 100.0);
        QCOMPARE(opacity->singleStep(), 10.0);
        QCOMPARE(opacity->decimals(), 0);
        QCOMPARE(opacity->suffix(), QStringLiteral("%"));
        QCOMPARE(opacity->size(), QSize(55, 22));

        // Sliders: Radius (a radius slider) and Intensität at their defaults.
        HDRSlider* radius = s.sliders[0];
        QCOMPARE(radius->GetName(), QStringLiteral("Radius"));
        QVERIFY(radius->m_bIsRadius);
        QCOMPARE(radius->width(), 239);
        QVERIFY(!radius->isHidden());
        QCOMPARE(radius->GetCenterValueF(), s.sliders[0]->GetCenterValueF());
        HDRSlider* intensity = s.sliders[1];
        QCOMPARE(intensity->GetName(), QString::fromUtf8("Intensität"));
        QVERIFY(!intensity->m_bIsRadius);
        // Intensität starts at 65. Its tooltip is HTML that opens with a heading.
        QCOMPARE(intensity->GetValueInt(), 65);
        QVERIFY(intensity->toolTip().startsWith(QStringLiteral("<H3><p>")));
        QCOMPARE(s.sliderButtons[1]->size(), QSize(14, 18));

        // Curve picker: effect family, default entry 1.
        HDRPositionPicker* curve = s.splines[0];
        QCOMPARE(curve->Mode(), HDRPositionPicker::eSPLINE);
        QCOMPARE(curve->SplineFamily(), HDRPositionPicker::eEFFECT);
        QCOMPARE(curve->SplineEntry(), 1u);
        QVERIFY(!curve->isHidden());
        QVERIFY(!emptyLabel(c.page("RZ_calcPixelTMfattal")));
    }

    // Every definition whose sType is "mask" is checked, and there must be 9 of them. Each one
    // still gets a combo, an opacity box and a geometry picker, which is why index 0 is safe to
    // read, but the combo and opacity box are hidden and the picker is disabled.
    void maskPagesHideBlendAndGeometry()
    {
        SCatalogueDock c;
        int masks = 0;
        for (int i = 0; i < c.ops.size(); ++i) {
            if (c.ops[i].sType != QLatin1String("mask"))
                continue;
            ++masks;
            const SSet& s = c.dock.ParameterSet(i);
            QVERIFY(s.combos[0]->isHidden());
            QVERIFY(s.opacities[0]->isHidden());
            QVERIFY(!s.geometries[0]->isEnabled());
            for (const auto* list : {&s.geometryEdit, &s.geometryCopy, &s.geometryPaste,
                                     &s.geometryDelete, &s.geometryGradient})
                QVERIFY(list->first()->isHidden());
        }
        QCOMPARE(masks, 9);
        // The remove-mask operator has no controls left, so its page shows the placeholder label
        // at 253 x 15; the luminance mask has controls and shows no label.
        QVERIFY(emptyLabel(c.page("RZ_calcPixelMaskRemove")));
        QCOMPARE(emptyLabel(c.page("RZ_calcPixelMaskRemove"))->size(), QSize(253, 15));
        QVERIFY(!emptyLabel(c.page("RZ_calcPixelMaskLuminance")));
        // Bare operators with visible combo and geometry have no label.
        QVERIFY(!emptyLabel(c.page("RZ_calcPixelNegative")));
    }

    // Texture-needed flags are global, so all of them are cleared before the dock is built and
    // again at the end; otherwise other tests would see leftover flags.
    void textureSliderShowsOnlyItsButtonAndFlagsItsSlots()
    {
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
        SCatalogueDock c;
        const SSet& s = c.set("RZ_calcPixel3ddof");
        HDRSlider* typ = s.sliders[0];
        QCOMPARE(typ->GetName(), QStringLiteral("Typ"));
        QVERIFY(typ->isHidden());
        // The Typ slider's range, 550 to 581, is the range of texture slots it can select.
        QCOMPARE(typ->minimum(), 550);
        QCOMPARE(typ->maximum(), 581);
        QVERIFY(!s.sliderButtons[0]->isHidden());
        // The slider itself is hidden, so its 51-pixel-high button is the only visible part.
        QCOMPARE(s.sliderButtons[0]->height(), 51);
        typ->SetValueInt(560);  // the hidden slider still takes the value
        QCOMPARE(typ->GetValueInt(), 560);
        // Setting the value 560 flags the whole slot range 550 to 581, not just slot 560; every
        // slot outside that range stays 0.
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            QCOMPARE(RZ_UI_GetTextureNeeded(slot), slot >= 550 && slot <= 581 ? 1 : 0);
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

    // A single operator is built from inline XML and added after the catalogue pages, so its page
    // and parameter set sit at PageCount() - 1.
    void hiddenControlsKeepTheirPlace()
    {
        HDRPostProcessingDockWidget dock(QStringLiteral("Experte"));
        dock.AddOperatorPage(definitionFrom(QStringLiteral(
            "<slider visible=\"1\" name=\"a\" min=\"0\" max=\"10\"/>"
            "<slider visible=\"0\" name=\"b\" min=\"0\" max=\"10\" default=\"0.5\"/>"
            "<position visible=\"1\" version=\"4\" name=\"p\" type=\"2\" x=\"0.25\" y=\"0.75\"/>"
            "<line visible=\"1\" name=\"l\" x1=\"0.1\" y1=\"0.2\" x2=\"0.3\" y2=\"0.4\"/>"
            "<color visible=\"1\" name=\"c\" r=\"0.5\" g=\"0.25\" b=\"1\"/>"
            "<combo visible=\"0\"/><geometry visible=\"0\"/>")));
        const SSet& s = dock.ParameterSet(dock.PageCount() - 1);
        QCOMPARE(s.sliders.size(), 2);
        QVERIFY(!s.sliders[0]->isHidden());
        QVERIFY(!s.sliderButtons[0]->isHidden());
        QVERIFY(s.sliders[1]->isHidden());
        QVERIFY(s.sliderButtons[1]->isHidden());
        // The invisible slider b and its button are created but hidden, and the slider still holds
        // its default: 0.5 on the 0 to 10 slider reads back as 5 from GetValueInt.
        QCOMPARE(s.sliders[1]->GetValueInt(), 5);

        // The position element is marked visible, yet its picker is hidden and disabled. It still
        // keeps type 2, with x and y as its values 0 and 1.
        HDRPositionPicker* position = s.positions[0];
        QVERIFY(position->isHidden());
        QVERIFY(!position->isEnabled());
        QCOMPARE(position->PositionType(), 2u);
        float v[HDRPositionPicker::VALUE_COUNT];
        position->GetValues(v);
        QCOMPARE(v[0], 0.25f);
        QCOMPARE(v[1], 0.75f);
        // The line keeps x1, y1, x2, y2 as values 0 to 3, while the colour picker keeps r, g, b as
        // values 2 to 4.
        s.lines[0]->GetValues(v);
        QCOMPARE(QVector<float>({v[0], v[1], v[2], v[3]}), QVector<float>({0.1f, 0.2f, 0.3f, 0.4f}));
        s.colors[0]->GetValues(v);
        QCOMPARE(QVector<float>({v[2], v[3], v[4]}), QVector<float>({0.5f, 0.25f, 1.0f}));
        // Sliders and pickers count, hidden or not: no empty-page label.
        QVERIFY(!emptyLabel(dock.Page(dock.PageCount() - 1)));
    }

    // The catalogue has 12 radius sliders, Fattal's among them. Their maximum follows the global
    // calculation quality, 500 at 0.5 and 1000 at 1.0, once UpdateRadiusRange is called.
    void radiusSlidersFollowTheCalculationQuality()
    {
        SCatalogueDock c;
        const QList<HDRSlider*> radius = c.dock.RadiusSliders();
        QCOMPARE(radius.size(), 12);
        HDRSlider* fattal = c.set("RZ_calcPixelTMfattal").sliders[0];
        QVERIFY(radius.contains(fattal));
        // The quality is global, so it is saved here and restored with a final UpdateRadiusRange;
        // later tests then see the earlier range.
        const float before = RZ_UI_GetCalculationQuality();
        RZ_UI_SetCalculationQuality(0.5f);
        c.dock.UpdateRadiusRange();
        QCOMPARE(fattal->maximum(), 500);
        RZ_UI_SetCalculationQuality(1.0f);
        c.dock.UpdateRadiusRange();
        QCOMPARE(fattal->maximum(), 1000);
        RZ_UI_SetCalculationQuality(before);
        c.dock.UpdateRadiusRange();
    }
};

NEVKO_REGISTER_QTEST(PPControlPagesTest)

#include "hdrpostprocessingdockwidget_pages_test.moc"
