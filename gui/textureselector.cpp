#include "gui/textureselector.h"

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    // The window's content arrives with its own work.
}
