// Base of the small pickers that offer pictures as buttons (the gradient and tone-mapping
// style pickers): a click on a choice button chooses its position and closes the picker;
// every other way of closing leaves the choice at -1, which each showing starts from.
// Callers run exec() and read ChosenIndex(). GUI thread only.
#pragma once

#include <QVector>

#include "gui/kit/hdrdialogs.h"

class QPushButton;

class HDRPictureChoiceDialog : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRPictureChoiceDialog(QWidget* parent = nullptr) : HDRInfoDialog(parent) {}

    // The choice of the last showing, -1 for none.
    int ChosenIndex() const { return m_iChosenIndex; }
    QPushButton* ChoiceButton(int index) const { return m_vChoices.value(index); }
    // Closes a shown picker as the program (a new project); a hidden one is left alone.
    void CloseControlled();

public slots:
    // Chooses the position of the button that sent the click and closes.
    void choiceClicked();
    // Closes without a choice.
    void confirmClicked();

protected:
    // Adds a choice button (its position is the next index) and connects it.
    void AddChoice(QPushButton* button);
    // Forgets the last choice; each showing calls it first.
    void ResetChoice() { m_iChosenIndex = -1; }

private:
    int m_iChosenIndex = -1;
    QVector<QPushButton*> m_vChoices;
};
