/* rc_command_test.cpp - the qvrc command as the build runs it: a good script gives a C++
 * file defining the module; a faulty one stops the build with "file:line: message" and a
 * non-zero exit status, leaving no output file behind. */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct RcCommandTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvrcXXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Write(const std::string &name, const std::string &text)
    {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Read(const std::string &name)
    {
        std::ifstream f(dir / name, std::ios::binary);
        std::ostringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    /* Runs qvrc with the arguments; returns its exit status. */
    int Run(const std::string &args)
    {
        std::string cmd = std::string("'") + QV_RC_EXE + "' " + args + " 2>'" + (dir / "stderr.txt").string() + "'";
        int rc = std::system(cmd.c_str());
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

} // namespace

TEST_F(RcCommandTest, GoodScriptWritesTheModule)
{
    Write("ok.rc", "#define IDD_X 12\nIDD_X DIALOG 0, 0, 10, 10\nCAPTION \"x\"\nBEGIN\nEND\n");
    std::string script = (dir / "ok.rc").string(), out = (dir / "ok.cpp").string();
    EXPECT_EQ(Run("'" + script + "' -o '" + out + "' -m myModule"), 0);
    std::string cpp = Read("ok.cpp");
    EXPECT_NE(cpp.find("const RcModule myModule = {"), std::string::npos);
    EXPECT_NE(cpp.find("{12, nullptr, 0, 0, 10, 10,"), std::string::npos) << cpp;
    EXPECT_EQ(Read("stderr.txt"), "");
}

TEST_F(RcCommandTest, FaultStopsWithFileAndLineAndNoOutput)
{
    Write("bad.rc", "1 DIALOG 0, 0, 10, 10\nBEGIN\n  PUSHBUTTON \"x\", 1, 1, 1, 1\nEND\n");
    std::string script = (dir / "bad.rc").string(), out = (dir / "bad.cpp").string();
    EXPECT_EQ(Run("'" + script + "' -o '" + out + "'"), 1);
    EXPECT_EQ(Read("stderr.txt").rfind(script + ":4: ", 0), 0u) << Read("stderr.txt");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));

    EXPECT_NE(Run("'" + script + "'"), 0); /* no output named: usage */
}
