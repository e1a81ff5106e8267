// "Upchat": the chat client sometimes leaves its main window disabled; this gives it input back.
#pragma once

// Enables the top-level "AOL Frame25" window, or says that there is none in the program's message box.
void EnableAolMainFrame();
