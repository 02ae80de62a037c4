/* commdlg.cpp - the open and save dialogs (GetOpenFileNameA, GetSaveFileNameA) over
 * QFileDialog: the filter pairs, the filter index, the initial folder and name, the default
 * extension added to a name without one, OFN_FILEMUSTEXIST and OFN_OVERWRITEPROMPT, the
 * chosen path in lpstrFile and the name in lpstrFileTitle with nFileOffset/nFileExtension.
 * Tests script the answers. */
#include <QFileDialog>
#include <QFileInfo>
#include "layer_p.h"

static std::deque<std::string> g_fileAnswers;
static DWORD g_lastError = 0;

void QvScriptFileDialogAnswers(const std::vector<std::string> &paths) { g_fileAnswers.assign(paths.begin(), paths.end()); }

void QvResetPrinting(void);
void QvResetCommonDialogs(void)
{
    g_fileAnswers.clear();
    g_lastError = 0;
    QvResetPrinting();
}

DWORD CommDlgExtendedError(void) { return g_lastError; }

/* The filter pairs as Qt's name filters, which carry their patterns in parentheses at the
 * end: "Deck Files (*.deck)\0*.deck\0" -> "Deck Files (*.deck)"; a name that shows other
 * patterns than it filters by, or none, gets the real ones: "Decks\0*.deck;*.dec\0" ->
 * "Decks (*.deck *.dec)".  Windows shows the name as given and filters by the pattern. */
QStringList QvNameFilters(const char *f)
{
    QStringList out;
    while (f && *f) {
        const char *name = f;
        f += strlen(f) + 1;
        if (!*f)
            break;
        QString pat = QString::fromLatin1(f).replace(';', ' ');
        f += strlen(f) + 1;
        QString text = QvFromAnsi(name).trimmed();
        int open = text.lastIndexOf('(');
        if (text.endsWith(')') && open >= 0)
            text = text.left(open).trimmed();
        out << text + " (" + pat + ")";
    }
    return out;
}

/* Fills the structure from a chosen path; FALSE (FNERR_BUFFERTOOSMALL) if it does not fit. */
static BOOL Fill(LPOPENFILENAMEA o, std::string path)
{
    size_t slash = path.find_last_of(QV_PATH_SEP);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (o->lpstrDefExt && *o->lpstrDefExt && name.find('.') == std::string::npos) {
        path += ".";
        path += o->lpstrDefExt;
        name += ".";
        name += o->lpstrDefExt;
    }
    if (!o->lpstrFile || path.size() + 1 > o->nMaxFile) {
        g_lastError = 0x3003; /* FNERR_BUFFERTOOSMALL */
        if (o->lpstrFile && o->nMaxFile >= 2) {
            o->lpstrFile[0] = (char)(path.size() + 1);
            o->lpstrFile[1] = (char)((path.size() + 1) >> 8);
        }
        return FALSE;
    }
    memcpy(o->lpstrFile, path.c_str(), path.size() + 1);
    if (o->lpstrFileTitle && o->nMaxFileTitle)
        QvCopyOut(name, o->lpstrFileTitle, (int)o->nMaxFileTitle);
    o->nFileOffset = (WORD)(path.size() - name.size());
    size_t dot = name.find_last_of('.');
    o->nFileExtension = dot == std::string::npos ? (WORD)path.size() : (WORD)(o->nFileOffset + dot + 1);
    return TRUE;
}

static BOOL Run(LPOPENFILENAMEA o, bool save)
{
    g_lastError = 0;
    if (!o)
        return FALSE;
    if (!g_fileAnswers.empty()) {
        std::string a = g_fileAnswers.front();
        g_fileAnswers.pop_front();
        if (a.empty())
            return FALSE;
        return Fill(o, a);
    }
    if (g_qvHeadless)
        return FALSE;
    QvWnd *ow = QvW(o->hwndOwner);
    QFileDialog dlg(ow ? QvTopLevelOf(ow)->frame : nullptr);
    if (o->lpstrTitle)
        dlg.setWindowTitle(QvFromAnsi(o->lpstrTitle));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : ((o->Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dlg.setOption(QFileDialog::DontConfirmOverwrite, !(o->Flags & OFN_OVERWRITEPROMPT));
    QStringList f = QvNameFilters(o->lpstrFilter);
    if (!f.isEmpty()) {
        dlg.setNameFilters(f);
        int idx = o->nFilterIndex ? (int)o->nFilterIndex - 1 : 0;
        if (idx < f.size())
            dlg.selectNameFilter(f[idx]);
    }
    if (o->lpstrInitialDir && *o->lpstrInitialDir)
        dlg.setDirectory(QString::fromLocal8Bit(o->lpstrInitialDir));
    if (o->lpstrFile && *o->lpstrFile)
        dlg.selectFile(QString::fromLocal8Bit(o->lpstrFile));
    if (o->lpstrDefExt)
        dlg.setDefaultSuffix(QString::fromLatin1(o->lpstrDefExt));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return FALSE;
    o->nFilterIndex = (DWORD)(f.indexOf(dlg.selectedNameFilter()) + 1);
    return Fill(o, dlg.selectedFiles().first().toLocal8Bit().toStdString());
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA o) { return Run(o, false); }
BOOL GetSaveFileNameA(LPOPENFILENAMEA o) { return Run(o, true); }

/* GetFileTitleA: the name part of a path; returns 0, or the size needed if buf is short. */
short GetFileTitleA(LPCSTR file, LPSTR buf, WORD cch)
{
    if (!file)
        return -1;
    const char *p = strrchr(file, QV_PATH_SEP);
    p = p ? p + 1 : file;
    size_t n = strlen(p);
    if (!buf || cch < n + 1)
        return (short)(n + 1);
    memcpy(buf, p, n + 1);
    return 0;
}
