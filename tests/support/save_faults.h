/* save_faults.h - running one of the program's saves against every failure the disk can
 * give (the layer's file calls made to fail one by one), checking after each that the old
 * file is whole and the user was told; and the order of the calls of a save. */
#ifndef QV_TESTS_SAVE_FAULTS_H
#define QV_TESTS_SAVE_FAULTS_H

#include <functional>
#include <string>
#include <vector>

/* One save to check.  prepare() puts the old file (oldBytes) back and sets up what the
 * save needs; save() runs it as the user would.  A save that fails must leave the file at
 * path byte for byte as it was, no temporary file in its folder, and a message box whose
 * text starts with told and names the reason; one that is not hit by the failure must
 * succeed without a message and change the file.  When only the flush of the folder
 * fails, after the rename, the new file is in place and the message starts with
 * toldSaved: saved, not yet confirmed on the disk. */
struct SaveUnderTest {
    std::string path;
    std::string oldBytes;
    std::function<void()> prepare;
    std::function<void()> save;
    std::string told;
    std::string toldSaved;
};

/* toldSaved for a file the messages name as name. */
std::string SavedButNotConfirmed(const std::string &name);

/* For the creation of the temporary file, each write, the flush, the close and the rename
 * in turn: makes the 1st, 2nd, ... call of that kind fail, runs the save, and checks the
 * outcome as above, until the save no longer reaches the failing call.  Then makes the
 * flush of the folder fail, which comes after the rename: the new file is in place, whole,
 * and the user is told it was saved but not yet confirmed.  Returns the number of failed saves checked. */
int CheckSaveUnderEveryFailure(const SaveUnderTest &t);

/* The names in folder that a save's temporary files have. */
std::vector<std::string> LeftoverTempFiles(const std::string &folder);

/* Runs save with the layer's record on and checks the durable order of a safe save of
 * path: every write goes to one temporary file in path's folder, then that file is flushed
 * to the disk, then renamed over path, then the folder is flushed (reads are not counted). */
void CheckDurableOrder(const std::string &path, const std::function<void()> &save);

#endif
