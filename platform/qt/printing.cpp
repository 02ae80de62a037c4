/* printing.cpp - PrintDlgA over QPrintDialog (PD_RETURNDC gives a printer DC; the system
 * print path, or a PDF file, is the same), and the print job on a printer DC: StartDocA,
 * StartPage, EndPage, EndDoc, AbortDoc, kept in the print log for tests.  Tests script the
 * dialog to print into a PDF. */
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include "layer_p.h"

static bool g_scripted = false, g_accept = false, g_collate = true;
static int g_copies = 1;
static std::string g_pdfPath;
static std::vector<QvPrintJob> g_printLog;

void QvScriptPrintDialog(bool accept, const std::string &pdfPath, int copies, bool collate)
{
    g_scripted = true;
    g_accept = accept;
    g_pdfPath = pdfPath;
    g_copies = copies;
    g_collate = collate;
}

void QvResetPrinting(void)
{
    g_scripted = false;
    g_accept = false;
    g_pdfPath.clear();
    g_copies = 1;
    g_collate = true;
    g_printLog.clear();
}

const std::vector<QvPrintJob> &QvPrintLog(void) { return g_printLog; }

void QvLogPrintedText(QvDC *d, int x, int y, const std::string &text)
{
    if (d->printJob < 0 || d->printJob >= (int)g_printLog.size() || !d->pageOpen)
        return;
    QvPrintJob &job = g_printLog[(size_t)d->printJob];
    if (!job.pages.empty())
        job.pages.back().push_back(QvPrintedText{x, y, text});
}

/* A printer DC.  Its font before the program selects one is the printer's own: a
 * fixed-pitch face of 12 points (ten characters to the inch) at the printer's resolution,
 * as printers offer, so that text laid out in columns stays in its columns. */
static HDC PrinterDC(QPrinter *pr)
{
    HDC h = CreateCompatibleDC(nullptr);
    QvDC *d = QvD(h);
    d->kind = QVDC_PRINTER;
    d->printer = pr;
    LOGFONTA lf{};
    lf.lfHeight = -(12 * pr->resolution() + 36) / 72;
    lf.lfWeight = FW_NORMAL;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    strncpy(lf.lfFaceName, "Courier New", LF_FACESIZE - 1);
    d->ownFont = CreateFontIndirectA(&lf);
    d->st.font = d->ownFont;
    return h;
}

/* PrintDlgA: TRUE when the user accepts; with PD_RETURNDC hDC is the printer's DC (the
 * caller deletes it).  nCopies and PD_COLLATE set the dialog's copies and collate box and
 * return what the user chose; as on Windows without PD_USEDEVMODECOPIES, the program
 * prints the copies itself and the printer is set to one.  PD_RETURNDEFAULT returns the
 * default printer without asking.  Headless with no script it cancels. */
BOOL PrintDlgA(LPPRINTDLGA pd)
{
    if (!pd)
        return FALSE;
    pd->hDC = nullptr;
    QPrinter *pr = new QPrinter(QPrinter::HighResolution);
    pr->setFullPage(false);
    bool ok;
    int copies = pd->nCopies > 0 ? pd->nCopies : 1;
    bool collate = (pd->Flags & PD_COLLATE) != 0;
    if (g_scripted) {
        ok = g_accept;
        copies = g_copies;
        collate = g_collate;
        if (ok) {
            pr->setOutputFormat(QPrinter::PdfFormat);
            pr->setOutputFileName(QString::fromLocal8Bit(g_pdfPath.c_str()));
        }
    } else if (pd->Flags & PD_RETURNDEFAULT) {
        ok = true;
    } else if (g_qvHeadless) {
        ok = false;
    } else {
        QvWnd *ow = QvW(pd->hwndOwner);
        pr->setCopyCount(pd->nCopies > 0 ? pd->nCopies : 1);
        pr->setCollateCopies((pd->Flags & PD_COLLATE) != 0);
        QPrintDialog dlg(pr, ow ? QvTopLevelOf(ow)->frame : nullptr);
        /* as on Windows, a page range is offered only when the program gives one */
        dlg.setOption(QAbstractPrintDialog::PrintPageRange,
                      !(pd->Flags & PD_NOPAGENUMS) && pd->nMinPage != pd->nMaxPage);
        ok = dlg.exec() == QDialog::Accepted;
        copies = pr->copyCount();
        collate = pr->collateCopies();
    }
    if (!ok) {
        delete pr;
        return FALSE;
    }
    /* The program prints the copies itself, page by page or document by document as the
     * collate box says; the printer then prints each page it gets once. */
    pd->nCopies = (WORD)(copies > 0 ? copies : 1);
    pd->Flags = collate ? (pd->Flags | PD_COLLATE) : (pd->Flags & ~(DWORD)PD_COLLATE);
    pr->setCopyCount(1);
    if (pd->Flags & PD_RETURNDC)
        pd->hDC = PrinterDC(pr);
    else
        delete pr;
    return TRUE;
}

/* StartDocA: opens the job (a positive job number); the document name titles it and
 * lpszOutput, when given, sends it to that file as PDF. */
int StartDocA(HDC h, const DOCINFOA *di)
{
    QvDC *d = QvD(h);
    if (!d || !d->printer || d->docStarted)
        return SP_ERROR;
    if (di && di->lpszDocName)
        d->printer->setDocName(QvFromAnsi(di->lpszDocName));
    if (di && di->lpszOutput && *di->lpszOutput) {
        d->printer->setOutputFormat(QPrinter::PdfFormat);
        d->printer->setOutputFileName(QString::fromLocal8Bit(di->lpszOutput));
    }
    d->painter = new QPainter;
    d->ownsPainter = true;
    if (!d->painter->begin(d->printer)) {
        delete d->painter;
        d->painter = nullptr;
        return SP_ERROR;
    }
    d->docStarted = true;
    d->pagesDone = 0;
    QvPrintJob job;
    job.docName = di && di->lpszDocName ? di->lpszDocName : "";
    g_printLog.push_back(job);
    d->printJob = (int)g_printLog.size() - 1;
    return 1;
}

/* StartPage: a new sheet (Qt starts the first one with the document). */
int StartPage(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted || d->pageOpen)
        return SP_ERROR;
    if (d->pagesDone > 0 && !d->printer->newPage())
        return SP_ERROR;
    d->pageOpen = true;
    if (d->printJob >= 0 && d->printJob < (int)g_printLog.size())
        g_printLog[(size_t)d->printJob].pages.emplace_back();
    return 1;
}

/* EndPage: ends the page begun by StartPage; SP_ERROR outside a page. */
int EndPage(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted || !d->pageOpen)
        return SP_ERROR;
    d->pageOpen = false;
    d->pagesDone++;
    return 1;
}

/* EndDoc: finishes the print job and hands it to the printer (or the PDF file);
 * SP_ERROR without a started document or when the job could not be finished. */
int EndDoc(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted)
        return SP_ERROR;
    bool ok = d->painter->end();
    delete d->painter;
    d->painter = nullptr;
    d->docStarted = false;
    d->pageOpen = false;
    if (d->printJob >= 0 && d->printJob < (int)g_printLog.size())
        g_printLog[(size_t)d->printJob].ended = ok;
    d->printJob = -1;
    return ok ? 1 : SP_ERROR;
}

/* AbortDoc: drops the print job; nothing is printed. */
int AbortDoc(HDC h)
{
    QvDC *d = QvD(h);
    if (!d || !d->docStarted)
        return SP_ERROR;
    d->printer->abort();
    d->painter->end();
    delete d->painter;
    d->painter = nullptr;
    d->docStarted = false;
    d->pageOpen = false;
    if (d->printJob >= 0 && d->printJob < (int)g_printLog.size())
        g_printLog[(size_t)d->printJob].aborted = true;
    d->printJob = -1;
    return 1;
}
