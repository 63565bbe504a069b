#include "shell/CTransApp.h"

#include "shell/CTransDlg.h"

int CTransApp::InitInstance()
{
    CTransDlg dlg;
    dlg.exec();
    return 0;
}
