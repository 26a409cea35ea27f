#pragma once

class QCoreApplication;

// Hands a downloaded update to its installation script instead of starting
// the client. True when the script was started and the program should end.
bool installPendingUpdate(QCoreApplication *app);
