// The command id of every menu item, context-menu item and toolbar button.
// The numbers are the program's own: script mode sends them and the dump
// shows them, so none of them may change. The menu table
// (app/menu_table.cpp) and the toolbar table (app/toolbar.h) name their
// rows by these.
#pragma once

namespace vrk {

enum CommandId : int {
    // File menu
    CmdNew = 101,
    CmdOpen = 102,
    CmdReopen = 103,
    CmdSave = 105,
    CmdSaveAs = 106,
    CmdLoadAsBlock = 108,
    CmdSaveBlockAs = 112,
    CmdStatistics = 114,
    CmdPrint = 115,
    CmdFirstRecentFile = 124,  // .. 133: recent files 1-10
    CmdLastRecentFile = 133,
    CmdTopFiles = 135,
    CmdQuit = 137,
    CmdFirstSystemFile = 150,  // .. 154: system-file entries 1-5
    CmdLastSystemFile = 154,
    CmdFirstProtocolFile = 160,  // .. 167: system-file entries 6-13
    CmdLastProtocolFile = 167,

    // Edit menu
    CmdUndo = 200,
    CmdRedo = 218,
    CmdCut = 201,
    CmdCopy = 202,
    CmdPaste = 203,
    CmdSelectAll = 205,
    CmdClearBlock = 206,
    CmdConvertText = 208,
    CmdSearch = 210,
    CmdSearchNext = 211,
    CmdReplace = 212,
    CmdReplaceNext = 213,
    CmdSaveAsUtf8 = 215,
    CmdSaveWithLf = 216,
    CmdSaveWithTabs = 217,

    // Block menu: the conversions A to T
    CmdBlockA = 250,
    CmdBlockB = 251,
    CmdBlockC = 252,
    CmdBlockD = 253,
    CmdBlockE = 254,
    CmdBlockF = 255,
    CmdBlockG = 256,
    CmdBlockH = 257,
    CmdBlockI = 258,
    CmdBlockJ = 259,
    CmdBlockK = 260,
    CmdBlockL = 261,
    CmdBlockM = 262,
    CmdBlockN = 263,
    CmdBlockO = 264,
    CmdBlockP = 265,
    CmdBlockQ = 266,
    CmdBlockR = 267,
    CmdBlockS = 268,
    CmdBlockT = 269,

    // Context menu over a marked block
    CmdContextCut = 270,
    CmdContextCopy = 271,
    CmdContextPaste = 272,
    CmdContextSaveBlock = 274,
    CmdContextPrint = 275,
    CmdContextClearBlock = 276,
    CmdContextAddToClipbook = 278,

    // Block menu, the encryption pop-up
    CmdDesEncrypt = 280,
    CmdRot18Encode = 281,
    CmdSevenBitEncode = 282,
    CmdXorEncrypt = 283,
    CmdDesDecrypt = 284,
    CmdRot18Decode = 285,
    CmdSevenBitDecode = 286,
    CmdXorDecrypt = 287,

    // Compiler menu
    CmdCompile = 300,
    CmdProtocol = 301,
    CmdStartResult = 302,
    CmdCompilerOptions = 304,

    // Phrases menu
    CmdFirstPhrase = 320,  // .. 324: phrases 1-5
    CmdLastPhrase = 324,
    CmdDate = 325,
    CmdTime = 326,
    CmdWeekday = 327,
    CmdUserInfo = 328,

    // Options menu
    CmdSyntaxDialog = 350,
    CmdColourDialog = 351,
    CmdParseText = 352,
    CmdUserOptions = 354,
    CmdSpecialOptions = 355,
    CmdEditPhrases = 356,
    CmdLanguage = 357,
    CmdRefresh = 359,
    CmdSystemFont = 360,
    CmdAnsiFont = 361,

    // Help menu
    CmdHelpContents = 400,
    CmdHelpSearch = 401,
    CmdHelpKeyboard = 403,
    CmdHelpMouse = 404,
    CmdHelpBlock = 405,
    CmdHelpWorkspace = 406,
    CmdHelpErrors = 407,
    CmdHelpFaq = 408,
    CmdTemplateHelp = 410,
    CmdHelpOnHelp = 412,
    CmdAbout = 414,

    // Toolbar buttons, left to right; each runs a menu command (the
    // toolbar table says which).
    ButtonNew = 801,
    ButtonOpen = 802,
    ButtonSave = 803,
    ButtonPrint = 804,
    ButtonCut = 805,
    ButtonCopy = 806,
    ButtonPaste = 807,
    ButtonSearch = 808,
    ButtonSearchNext = 809,
    ButtonReplace = 810,
    ButtonReplaceNext = 811,
    ButtonCompile = 812,
    ButtonProtocol = 813,
    ButtonStart = 814,
    ButtonHelp = 815,
    ButtonQuit = 816,
};

}  // namespace vrk
