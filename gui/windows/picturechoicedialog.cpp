/*
 * Records which choice button closed the picker: AddChoice connects each button to choiceClicked,
 * which stores the sender's position in m_vChoices and then closes; other ways of closing store
 * nothing.
 */
#include "gui/windows/picturechoicedialog.h"

#include <QPushButton>

void HDRPictureChoiceDialog::AddChoice(QPushButton* button)
{
    connect(button, &QPushButton::clicked, this, &HDRPictureChoiceDialog::choiceClicked);
    m_vChoices << button;
}

void HDRPictureChoiceDialog::choiceClicked()
{
    m_iChosenIndex = int(m_vChoices.indexOf(qobject_cast<QPushButton*>(sender())));
    close();
}

void HDRPictureChoiceDialog::confirmClicked()
{
    close();
}

void HDRPictureChoiceDialog::CloseControlled()
{
    if (isVisible())
        reject();
}
