// The application object: runs the main dialog modally; when it ends, the
// program ends.
#pragma once

class CTransApp {
public:
    // Returns the program's exit code.
    int InitInstance();
};
