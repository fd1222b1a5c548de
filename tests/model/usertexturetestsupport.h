// A fixture for the user texture tests: a temporary user folder with its texture folders,
// no progress window (a refused file would otherwise wait for "Fortfahren"), and every
// texture slot freed and unflagged afterwards.
#pragma once

#include "engine/core/RZ_memory.h"
#include "model/usertextures.h"
#include "modeltestsupport.h"
#include "runtime/hdrprogresswindow.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class UserTextureFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        modeltest::EnsureApplication();
        HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
        m_User = m_Dir.path() + "/";
        m_Folders = {m_User + "Addons/textures/", m_User + "textures/", m_User + "system/"};
    }
    void TearDown() override
    {
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
        RZ_UI_FreeTexturesData();
        for (int slot = 0; slot < RZ_TEXTURE_SLOTS; ++slot)
            RZ_UI_SetTextureNeeded(slot, 0);
    }

    QTemporaryDir m_Dir;
    QString m_User;
    STextureFolders m_Folders;
};
