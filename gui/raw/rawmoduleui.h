// Small pieces shared by the RAW window's panels: the tooltip frame, quiet toggling of a
// button, and the 20 x 20 colour swatch. GUI thread only.
#pragma once

#include "runtime/stylesheetcodes.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

namespace rawmodule {

// A translated tooltip text in the window's tooltip frame.
inline QString ToolTip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

// Sets a toggle button's state with its signals blocked, only when it differs.
inline void SetCheckedQuietly(QAbstractButton* button, bool on)
{
    if (button->isChecked() == on)
        return;
    const QSignalBlocker block(button);
    button->setChecked(on);
}

}  // namespace rawmodule

// A framed 20 x 20 swatch showing one colour (opaque black at first).
class CRawModuleColorField : public QLabel
{
public:
    explicit CRawModuleColorField(QWidget* parent) : QLabel(parent), m_Swatch(4, 4)
    {
        setFixedSize(20, 20);
        setScaledContents(true);
        setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"), 0));
        SetColor(QColor(0, 0, 0, 255), true);
    }
    // Repaints the swatch when colour differs from the one shown or force is true.
    void SetColor(const QColor& colour, bool force)
    {
        if (colour == m_Color && !force)
            return;
        m_Swatch.fill(colour);
        setPixmap(m_Swatch);
        m_Color = colour;
    }
    QColor Color() const { return m_Color; }

private:
    QPixmap m_Swatch;
    QColor m_Color;
};
