// Operator control pages built from the real definitions file: which controls each kind
// yields, in which lists, shown or hidden, with their settings; texture needs; radius
// sliders following the calculation quality; slider rows that the shown pages draw apart.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_colorcircle.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"
#include "model/postprocessing.h"
#include "model/ppoperatordefinitions.h"
#include "test_registry.h"

namespace {

using SSet = HDRPostProcessingDockWidget::SParameterSet;

// The built-in catalogue's definitions, by catalogue index.
QVector<SPPOperatorDefinition> catalogue()
{
    QDomDocument document;
    CPPOperatorDefinitions::LoadDocument(QString::fromLatin1(CPPOperatorDefinitions::RESOURCE_PATH),
                                         document);
    QStringList kernels;
    return CPPOperatorDefinitions::ReadDocument(document, kernels);
}

// A dock, which builds the pages of the built-in catalogue itself; the definitions by
// catalogue index.
struct SCatalogueDock {
    HDRPostProcessingDockWidget dock{QStringLiteral("Experte")};
    QVector<SPPOperatorDefinition> ops = catalogue();
    int index(const char* kernel) const
    {
        for (int i = 0; i < ops.size(); ++i)
            if (ops[i].sKernel == QLatin1String(kernel))
                return i;
        return -1;
    }
    const SSet& set(const char* kernel) { return dock.ParameterSet(index(kernel)); }
    QWidget* page(const char* kernel) { return dock.Page(index(kernel)); }
};

QLabel* emptyLabel(QWidget* page)
{
    for (QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->text() == QString::fromUtf8("keine Parameter verfügbar"))
            return label;
    return nullptr;
}

// What the user and the dock can see of page p's controls, as text; `preset` is the
// preset the pickers should hold.
QStringList pageState(HDRPostProcessingDockWidget& dock, int p, const CPostProcessing* preset)
{
    const SSet& s = dock.ParameterSet(p);
    QGroupBox* page = dock.Page(p);
    const auto shown = [](const QWidget* w) {
        return QStringLiteral(" hidden %1 enabled %2 tip %3").arg(w->isHidden()).arg(w->isEnabled()).arg(w->toolTip());
    };
    QStringList state{page->title(), QStringLiteral("size %1 x %2").arg(page->sizeHint().width()).arg(page->sizeHint().height())};
    if (QLabel* label = emptyLabel(page))
        state << label->text();
    for (HDRSlider* slider : s.sliders)
        state << QStringLiteral("slider %1 %2 %3 %4..%5 value %6 centre %7 radius %8")
                         .arg(slider->GetName(), slider->GetLeftLabel()->text(), slider->GetRightLabel()->text())
                         .arg(slider->minimum())
                         .arg(slider->maximum())
                         .arg(slider->GetValueInt())
                         .arg(double(slider->GetCenterValueF()), 0, 'g', 9)
                         .arg(slider->m_bIsRadius) +
                     shown(slider);
    for (const auto* pickers : {&s.positions, &s.lines, &s.colors, &s.splines, &s.geometries})
        for (HDRPositionPicker* picker : *pickers) {
            float v[HDRPositionPicker::VALUE_COUNT];
            picker->GetValues(v);
            QString values;
            for (float f : v)
                values += QString::number(double(f), 'g', 9) + QLatin1Char(' ');
            state << QStringLiteral("picker %1 %2 preset %3 ").arg(picker->Mode()).arg(values).arg(picker->PostProcessing() == preset) +
                         shown(picker);
        }
    for (const auto* buttons : {&s.sliderButtons, &s.geometryEdit, &s.geometryCopy, &s.geometryPaste,
                                &s.geometryDelete, &s.geometryGradient})
        for (QPushButton* button : *buttons)
            state << QStringLiteral("button") + shown(button);
    for (int i = 0; i < s.combos.size(); ++i)
        state << QStringLiteral("combo %1 opacity %2").arg(s.combos[i]->currentIndex()).arg(s.opacities[i]->value()) +
                     shown(s.combos[i]) + shown(s.opacities[i]);
    return state;
}

// The widgets that take focus in the dock's focus order, as "page p/control" for the controls
// of the pages and by class name for the others.
QStringList focusOrder(HDRPostProcessingDockWidget& dock)
{
    QStringList order;
    for (QWidget* w = dock.nextInFocusChain(); w != &dock; w = w->nextInFocusChain()) {
        // Placeholders of pages not built are no controls.
        if (w->focusPolicy() == Qt::NoFocus || (w->parentWidget() == dock.PageStack() && !qobject_cast<QGroupBox*>(w)))
            continue;
        QString name = QString::fromLatin1(w->metaObject()->className());
        for (int p = 0; p < dock.PageCount(); ++p)
            if (dock.IsPageBuilt(p) && dock.Page(p)->isAncestorOf(w))
                name = QStringLiteral("page %1/%2").arg(p).arg(dock.Page(p)->findChildren<QWidget*>().indexOf(w));
        order << name;
    }
    return order;
}

// What a page shows, in its layout's order: each item that draws something (a shown widget
// taking room, or a row of them) as the rectangle of its shown widgets, and whether it is a
// slider row.
struct SPlaced {
    QRect rect;
    bool sliderRow = false;
};

QVector<SPlaced> placedItems(QGroupBox* page)
{
    QVector<SPlaced> placed;
    QLayout* layout = page->layout();
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        SPlaced p;
        const auto add = [&p](QWidget* w) {
            if (w && !w->isHidden())
                p.rect |= w->geometry();
            p.sliderRow = p.sliderRow || qobject_cast<HDRSlider*>(w);
        };
        add(item->widget());
        if (QLayout* row = item->layout())
            for (int j = 0; j < row->count(); ++j)
                add(row->itemAt(j)->widget());
        if (p.rect.height() > 0)
            placed.append(p);
    }
    return placed;
}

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
        QCOMPARE(combo->count(), 59);
        QCOMPARE(combo->maxVisibleItems(), 59);
        QCOMPARE(combo->itemData(5).toInt(), 45);
        combo->SetCurrentIndexByData(3, true);
        QCOMPARE(combo->currentIndex(), 9);
        QVERIFY(!combo->isHidden());
        GUI::CDoubleSpinBox* opacity = s.opacities[0];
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
        QVERIFY(emptyLabel(c.page("RZ_calcPixelMaskRemove")));
        QCOMPARE(emptyLabel(c.page("RZ_calcPixelMaskRemove"))->size(), QSize(253, 15));
        QVERIFY(!emptyLabel(c.page("RZ_calcPixelMaskLuminance")));
        // Bare operators with visible combo and geometry have no label.
        QVERIFY(!emptyLabel(c.page("RZ_calcPixelNegative")));
    }

    void textureSliderShowsOnlyItsButtonAndFlagsItsSlots()
    {
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
        SCatalogueDock c;
        const SSet& s = c.set("RZ_calcPixel3ddof");
        HDRSlider* typ = s.sliders[0];
        QCOMPARE(typ->GetName(), QStringLiteral("Typ"));
        QVERIFY(typ->isHidden());
        QCOMPARE(typ->minimum(), 550);
        QCOMPARE(typ->maximum(), 581);
        QVERIFY(!s.sliderButtons[0]->isHidden());
        QCOMPARE(s.sliderButtons[0]->height(), 51);
        typ->SetValueInt(560);  // the hidden slider still takes the value
        QCOMPARE(typ->GetValueInt(), 560);
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            QCOMPARE(RZ_UI_GetTextureNeeded(slot), slot >= 550 && slot <= 581 ? 1 : 0);
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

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
        QCOMPARE(s.sliders[1]->GetValueInt(), 5);

        HDRPositionPicker* position = s.positions[0];
        QVERIFY(position->isHidden());
        QVERIFY(!position->isEnabled());
        QCOMPARE(position->PositionType(), 2u);
        float v[HDRPositionPicker::VALUE_COUNT];
        position->GetValues(v);
        QCOMPARE(v[0], 0.25f);
        QCOMPARE(v[1], 0.75f);
        s.lines[0]->GetValues(v);
        QCOMPARE(QVector<float>({v[0], v[1], v[2], v[3]}), QVector<float>({0.1f, 0.2f, 0.3f, 0.4f}));
        // The colour picker keeps its default (0.5, 0.25, 1 in 255ths: 127, 63, 255) as the
        // nearest place on the colour circle; the channels are the circle's colour there.
        s.colors[0]->GetValues(v);
        float x = 0.0f, y = 0.0f, wanted[3] = {};
        RZ_UI_RGBtoPos(&x, &y, 127.0f / 255.0f, 63.0f / 255.0f, 1.0f);
        RZ_UI_PostoRGB(wanted, wanted + 1, wanted + 2, x, y);
        QCOMPARE(QVector<float>({v[0], v[1]}), QVector<float>({x, y}));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(v[2 + c], float(int(255.0f * wanted[c])) / 255.0f);
        // Sliders and pickers count, hidden or not: no empty-page label.
        QVERIFY(!emptyLabel(dock.Page(dock.PageCount() - 1)));
    }

    // A page first needed after the preset, the calculation quality (with range updates)
    // and the geometry clipboard changed shows what a page built with the dock shows, and
    // takes an entry in the same way.
    void pagesBuiltLaterMatchPagesBuiltWithTheDock()
    {
        const float quality = RZ_UI_GetCalculationQuality();
        RZ_UI_SetCalculationQuality(1.0f);
        SCatalogueDock eager;
        SCatalogueDock late;
        for (int p = 0; p < eager.dock.PageCount(); ++p)
            eager.dock.Page(p);
        for (int p = 0; p < late.dock.PageCount(); ++p)
            QVERIFY(!late.dock.IsPageBuilt(p));

        CPostProcessing eagerPreset, latePreset;
        const auto change = [](SCatalogueDock& c, CPostProcessing& preset) {
            c.dock.SetCurrentPostProcessing(&preset);
            c.dock.addNewOperator(c.dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelTMfattal"))));
            // Down and up again: the radius ranges round on the way.
            for (float q : {0.13f, 1.0f, 0.37f, 0.37f}) {
                RZ_UI_SetCalculationQuality(q);
                c.dock.UpdateRadiusRange();
            }
            c.dock.ParameterSet(c.index("RZ_calcPixelTMfattal")).geometryCopy[0]->click();
        };
        change(eager, eagerPreset);
        change(late, latePreset);
        // A quality no range update applied leaves the pages not shown alone.
        RZ_UI_SetCalculationQuality(0.8f);
        QVERIFY(late.dock.IsPageBuilt(late.index("RZ_calcPixelTMfattal")));
        QVERIFY(!late.dock.IsPageBuilt(late.index("RZ_calcPixelSharpen")));

        // An entry of an operator whose page was never built, loaded into it.
        for (SCatalogueDock* c : {&eager, &late})
            c->dock.addNewOperator(c->dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelSharpen"))));
        QCOMPARE(latePreset.Chain().size(), 2);
        for (int i = 0; i < latePreset.Chain()[1].parameters.size(); ++i)
            QCOMPARE(QVector<float>(std::begin(latePreset.Chain()[1].parameters[i].pfValues),
                                    std::end(latePreset.Chain()[1].parameters[i].pfValues)),
                     QVector<float>(std::begin(eagerPreset.Chain()[1].parameters[i].pfValues),
                                    std::end(eagerPreset.Chain()[1].parameters[i].pfValues)));
        int radiusPages = 0;
        for (int p = 0; p < late.dock.PageCount(); ++p) {
            QCOMPARE(pageState(late.dock, p, &latePreset), pageState(eager.dock, p, &eagerPreset));
            radiusPages += late.dock.ParameterSet(p).sliders.isEmpty() || !late.dock.ParameterSet(p).sliders[0]->m_bIsRadius ? 0 : 1;
        }
        QVERIFY(radiusPages > 0);
        QCOMPARE(late.dock.PageStack()->count(), late.dock.PageCount());
        for (int p = 0; p < late.dock.PageCount(); ++p)
            QCOMPARE(late.dock.PageStack()->widget(p), late.dock.Page(p));
        RZ_UI_SetCalculationQuality(quality);
    }

    // A chain entry builds its own page only; the stack, once shown, holds every page (its
    // size is that of the largest), and a page added while it shows is built at once.
    void pagesAreBuiltWhenNeededAndAllForTheShownStack()
    {
        SCatalogueDock c;
        CPostProcessing preset;
        c.dock.SetCurrentPostProcessing(&preset);
        c.dock.addNewOperator(c.dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelSharpen"))));
        QVERIFY(c.dock.PageStack()->isHidden());
        for (int p = 0; p < c.dock.PageCount(); ++p)
            QCOMPARE(c.dock.IsPageBuilt(p), p == c.index("RZ_calcPixelSharpen"));
        QCOMPARE(c.dock.PageStack()->currentIndex(), c.index("RZ_calcPixelSharpen"));

        c.dock.ExpertModeButton()->click();
        QVERIFY(!c.dock.PageStack()->isHidden());
        QSize largest;
        for (int p = 0; p < c.dock.PageCount(); ++p) {
            QVERIFY(c.dock.IsPageBuilt(p));
            largest = largest.expandedTo(c.dock.Page(p)->sizeHint());
        }
        QCOMPARE(c.dock.PageStack()->sizeHint(), largest);
        c.dock.AddOperatorPage(definitionFrom(QStringLiteral("<slider visible=\"1\" name=\"a\" min=\"0\" max=\"10\"/>")));
        QVERIFY(c.dock.IsPageBuilt(c.dock.PageCount() - 1));
    }

    // Pages built in any order take their controls into the focus order by catalogue index.
    void pagesBuiltLaterKeepTheFocusOrder()
    {
        SCatalogueDock inOrder;
        SCatalogueDock outOfOrder;
        for (int p : {3, 4, 5})
            inOrder.dock.Page(p);
        for (int p : {5, 3, 4})
            outOfOrder.dock.Page(p);
        const QStringList order = focusOrder(inOrder.dock);
        QCOMPARE(focusOrder(outOfOrder.dock), order);
        // The controls of pages 3, 4 and 5 follow each other, page by page, in the place
        // of the pages among the dock's other widgets.
        QStringList pages;
        QStringList others;
        for (const QString& name : order) {
            if (name.startsWith(QStringLiteral("page ")))
                pages << name.section(QLatin1Char('/'), 0, 0);
            else
                others << name;
        }
        QVERIFY(pages.size() > 6);
        QStringList sorted = pages;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(pages, sorted);
        const int first = int(order.indexOf(QRegularExpression(QStringLiteral("page 3/.*"))));
        QVERIFY(first > 0);
        QCOMPARE(order.mid(first, pages.size()).filter(QStringLiteral("page ")).size(), pages.size());
        SCatalogueDock none;
        QCOMPARE(others, focusOrder(none.dock));
    }

    void radiusSlidersFollowTheCalculationQuality()
    {
        SCatalogueDock c;
        const QList<HDRSlider*> radius = c.dock.RadiusSliders();
        QCOMPARE(radius.size(), 12);
        HDRSlider* fattal = c.set("RZ_calcPixelTMfattal").sliders[0];
        QVERIFY(radius.contains(fattal));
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

    // Every catalogue page as the shown dock lays it out: what follows a slider row starts
    // below the row, so that no slider's name or value box is drawn over the groove of the
    // slider above it, and the first control starts below the page title.
    void controlsStayApart_data()
    {
        QTest::addColumn<int>("page");
        const QVector<SPPOperatorDefinition> ops = catalogue();
        for (int p = 0; p < ops.size(); ++p)
            QTest::newRow(qPrintable(ops[p].sKernel)) << p;
    }

    void controlsStayApart()
    {
        QFETCH(int, page);
        if (!m_pShown) {
            // A floating dock in expert mode with a one-entry chain: it shows the page stack.
            m_pShown = std::make_unique<SShownDock>();
            HDRPostProcessingDockWidget& dock = m_pShown->dock;
            dock.SetCurrentPostProcessing(&m_pShown->preset);
            dock.addNewOperator(dock.FindOperatorListItem(OperatorEffectId(QStringLiteral("RZ_calcPixelSharpen"))));
            dock.setFloating(true);
            dock.resize(HDRPostProcessingDockWidget::kDockWidth, 1000);
            dock.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dock));
            dock.ExpertModeButton()->click();
        }
        m_pShown->dock.PageStack()->setCurrentIndex(page);
        QGroupBox* box = m_pShown->dock.Page(page);
        QVERIFY(box->isVisible());
        QCoreApplication::sendPostedEvents();
        const QVector<SPlaced> placed = placedItems(box);
        QVERIFY(!placed.isEmpty());
        QVERIFY2(placed.first().rect.top() >= box->contentsRect().top() + box->layout()->contentsMargins().top(),
                 qPrintable(QStringLiteral("first control at %1, over the title").arg(placed.first().rect.top())));
        for (int i = 1; i < placed.size(); ++i)
            if (placed[i - 1].sliderRow)
                QVERIFY2(placed[i].rect.top() > placed[i - 1].rect.bottom(),
                         qPrintable(QStringLiteral("control %1 starts at %2, inside the slider row above (%3..%4)")
                                        .arg(i)
                                        .arg(placed[i].rect.top())
                                        .arg(placed[i - 1].rect.top())
                                        .arg(placed[i - 1].rect.bottom())));
    }

    void cleanupTestCase() { m_pShown.reset(); }

private:
    struct SShownDock {
        CPostProcessing preset;
        HDRPostProcessingDockWidget dock{QStringLiteral("Experte")};
    };
    std::unique_ptr<SShownDock> m_pShown;  // built by controlsStayApart for all its rows
};

NEVKO_REGISTER_QTEST(PPControlPagesTest)

#include "hdrpostprocessingdockwidget_pages_test.moc"
