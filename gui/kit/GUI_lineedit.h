// Search-style line edit of the widget kit: an optional theme icon at the left, an optional
// clear button at the right, and SigEditingFinished() for Return, Enter or Tab (editing
// finished by losing the focus otherwise is not reported).
#pragma once

#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI
{

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum EFlags
    {
        eFLAG_NONE = 0,
        eFLAG_CLEARBUTTON = 0x1,  // show a clear button while there is text
    };

    // iconName: theme icon shown at the left ("LineeditSearch"), empty for none.
    CLineEdit(EFlags flags, const QString& iconName, QWidget* parent);
    CLineEdit(EFlags flags, const QString& iconName, const QString& contents, QWidget* parent);

    void Construct();
    void ConstructElements();
    // Paddings that keep the text clear of the icon and the button, and their sizes.
    void UpdateMetric();

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& text);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_bFocusLost = false;
    EFlags m_eFlags;
    QString m_IconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;
};

}  // namespace GUI
