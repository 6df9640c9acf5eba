#pragma once

class QTranslator;

// Qt's own texts (file dialogs, message-box buttons, the media player's
// errors) in the program's language: the system's Chinese catalogue of Qt
// while the program speaks Chinese, Qt's built-in English otherwise. The
// cloud client loads the same catalogue once for its Chinese build; this
// program switches it with the language, so each keeps its own few lines.
class QtOwnTexts
{
public:
    // Installs the Chinese catalogue for Chinese, removes it for English.
    // Without the catalogue on the system Qt's texts stay English.
    static void follow(bool chinese);
    // Whether the system holds Qt's Chinese catalogue.
    static bool chineseAvailable();

private:
    static QTranslator &chineseCatalogue();
};
