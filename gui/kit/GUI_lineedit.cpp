/*
 * Extends QLineEdit with an optional theme icon at the left and an optional clear button at the
 * right, both floating children laid out over the edit itself. Both constructors share Construct,
 * which creates the children and hooks editingFinished. UpdateMetric runs on every show and resize
 * and sets paddings and child sizes from the current height, so the text never runs under the
 * children. SigEditingFinished comes from Return or Enter through editingFinished, unless the
 * focus has just been lost, and from Tab directly in event.
 */
#include "gui/kit/GUI_lineedit.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "gui/kit/GUI_widgetbase.h"
#include "runtime/themeicon.h"

// Resources of the kit library (outside any namespace, as Qt requires).
static void InitKitResources()
{
    Q_INIT_RESOURCE(kit);
}

namespace GUI
{

namespace
{

// Theme icon by name; the kit's own pictures join the bundled theme once loaded.
QIcon KitThemeIcon(const QString& name)
{
    // The function-local static runs InitKitResources on the first call only; the comma expression
    // then yields true for the flag.
    static const bool initialised = (InitKitResources(), true);
    Q_UNUSED(initialised);
    return NevkoThemeIcon(name);
}

}  // namespace

CLineEdit::CLineEdit(EFlags flags, const QString& iconName, QWidget* parent)
    : QLineEdit(parent), m_eFlags(flags), m_IconName(iconName)
{
    // Shared by both constructors, so either one produces the same children and connection.
    Construct();
}

CLineEdit::CLineEdit(EFlags flags, const QString& iconName, const QString& contents, QWidget* parent)
    : QLineEdit(contents, parent), m_eFlags(flags), m_IconName(iconName)
{
    Construct();
}

void CLineEdit::Construct()
{
    m_pClearButton = nullptr;
    m_pIconLabel = nullptr;
    m_bFocusLost = false;
    ConstructElements();
    // A direct connection runs OnEditingFinished inside the emission, while m_bFocusLost still
    // reflects the event that caused it.
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::OnEditingFinished, Qt::DirectConnection);
}

void CLineEdit::ConstructElements()
{
    const bool clearButton = (m_eFlags & eFLAG_CLEARBUTTON) != 0;
    // With neither an icon nor a clear button, no layout is created and UpdateMetric later changes
    // nothing.
    if (m_IconName.isEmpty() && !clearButton)
        return;

    // The children float over the text area; UpdateMetric pads the text clear of them.
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    if (!m_IconName.isEmpty()) {
        layout->addSpacing(4);
        m_pIconLabel = new QLabel(this);
        m_pIconLabel->setPixmap(KitThemeIcon(m_IconName).pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off));
        layout->addWidget(m_pIconLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    }

    if (clearButton) {
        m_pClearButton = new QToolButton(this);
        m_pClearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; }"));
        m_pClearButton->setIcon(KitThemeIcon(QStringLiteral("LineeditClear")));
        m_pClearButton->setCursor(Qt::ArrowCursor);
        m_pClearButton->setToolTip(KitTooltip(tr("tooltip LineEdit Clear Button")));
        m_pClearButton->setEnabled(false);
        m_pClearButton->setVisible(false);
        layout->addWidget(m_pClearButton, 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pClearButton, &QToolButton::clicked, this, &CLineEdit::OnClearBtn);
        connect(this, &QLineEdit::textChanged, this, &CLineEdit::OnUpdateClearBtn, Qt::DirectConnection);
        layout->addSpacing(2);
    }
}

void CLineEdit::UpdateMetric()
{
    // s is the square size of both children: a 24-pixel-high edit gives 22 by 22 children, 30
    // pixels of left padding and 26 of right padding.
    const int s = height() - 2;
    QString left;
    QString right;
    if (m_pIconLabel) {
        left = QStringLiteral("padding-left: %1px;").arg(s + 8);
        if (m_pIconLabel->size() != QSize(s, s))
            m_pIconLabel->setFixedSize(s, s);
    }
    if (m_pClearButton) {
        right = QStringLiteral("padding-right: %1px;").arg(s + 4);
        if (m_pClearButton->size() != QSize(s, s))
            m_pClearButton->setFixedSize(s, s);
    }
    if (left.isEmpty() && right.isEmpty())
        return;
    const QString style = QStringLiteral("QLineEdit {") + left + right + QStringLiteral("}");
    // The whole sheet of the edit is replaced by this one; comparing first avoids setting an
    // identical sheet again on every resize.
    if (styleSheet() != style)
        setStyleSheet(style);
}

void CLineEdit::OnEditingFinished()
{
    // editingFinished also fires when the focus leaves; focusOutEvent sets m_bFocusLost before the
    // base handler emits it, so that case is filtered out here.
    if (!m_bFocusLost)
        emit SigEditingFinished();
}

void CLineEdit::OnClearBtn()
{
    KitLog(QStringLiteral("GUI::CLineEdit::OnClearBtn()"));
    // clear() changes the text, and the resulting textChanged hides the button again through
    // OnUpdateClearBtn.
    clear();
}

void CLineEdit::OnUpdateClearBtn(const QString& text)
{
    if (!m_pClearButton)
        return;
    const bool show = !text.isEmpty();
    m_pClearButton->setEnabled(show);
    m_pClearButton->setVisible(show);
}

bool CLineEdit::event(QEvent* event)
{
    // The base class handles the event first, so the text and focus changes it makes happen before
    // the checks below.
    const bool result = QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab) {
            // Tab reports completion here, because the focus change it causes makes
            // OnEditingFinished stay silent.
            emit SigEditingFinished();
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Keeps Return away from a dialog's default button.
            event->accept();
            return true;
        }
    }
    return result;
}

void CLineEdit::showEvent(QShowEvent* event)
{
    KitLog(QStringLiteral("GUI::CLineEdit::showEvent()"));
    UpdateMetric();
    QLineEdit::showEvent(event);
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    KitLog(QStringLiteral("GUI::CLineEdit::resizeEvent()"));
    UpdateMetric();
    QLineEdit::resizeEvent(event);
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    // Regaining the focus turns the reporting of editingFinished back on.
    m_bFocusLost = false;
    QLineEdit::focusInEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    m_bFocusLost = true;
    QLineEdit::focusOutEvent(event);
}

}  // namespace GUI
