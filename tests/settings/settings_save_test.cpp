/* settings_save_test.cpp - the settings file at closing: written once, whole, in the
 * durable order (also with Save Settings on Exit off), and every failure of the disk
 * reported once with the old file kept. */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "paths.h"
#include "resource.h"
#include "common/globals.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "support/program/running_program.h"
#include "support/save_faults.h"
#include "testing.h"

namespace {

class SettingsSave : public RunningProgramTest {
protected:
    void SetUp() override
    {
        StartIn((std::filesystem::path(TestDataDir()) / "settings").string());
        ASSERT_LE(status, 5);
        ini = g_szIniFile;
    }
    std::string ini;
};

TEST_F(SettingsSave, ClosingWritesTheSettingsFileOnceWhole)
{
    /* create, writes, flush, close, rename, folder flush - and nothing else */
    CheckDurableOrder(ini, [&] { SendMessageA(hwnd, WM_CLOSE, 0, 0); });
    std::string text = dir->read(INI_FILE_NAME);
    EXPECT_NE(text.find("[WindowPositions]\r\nMain_Left="), std::string::npos);
    EXPECT_NE(text.find("\r\nSType=0\r\n"), std::string::npos);
}

TEST_F(SettingsSave, ClosingWithSavingOffWritesSaveStatesOnce)
{
    Command(IDM_TOOLS_SAVESETTINGS);
    ASSERT_EQ(g_fSaveSettings, 0);
    CheckDurableOrder(ini, [&] { SendMessageA(hwnd, WM_CLOSE, 0, 0); });
    EXPECT_EQ(dir->read(INI_FILE_NAME), "[Tools]\r\nSaveStates=0\r\n");
}

TEST_F(SettingsSave, EveryFailureAtClosingIsReportedOnceAndTheOldFileKept)
{
    const std::string old = "[Sort]\r\nTypeOrder=JNDWEISVRCL\r\n";
    SaveUnderTest t;
    t.path = ini;
    t.oldBytes = old;
    t.told = "Could not write the settings file " + ini + "!";
    t.toldSaved = SavedButNotConfirmed(ini);
    t.prepare = [&] {
        /* the file as a new start reads it: a value the program holds already is no change */
        dir->write(INI_FILE_NAME, old);
        QvDiscardProfileCache();
    };
    t.save = [&] {
        /* what closing writes */
        WriteWindowRects();
        SaveSettings();
        EXPECT_LE(QvMessageBoxLog().size(), 1u);
    };
    EXPECT_GE(CheckSaveUnderEveryFailure(t), 6);
}

}  // namespace
