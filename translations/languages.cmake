# The languages the program speaks besides English, one translations/bumpwalk_CODE.ts each; Qt's
# own qtbase_CODE.qm goes with each into the Windows folder.
set(BUMPWALK_LANGUAGES de es fr pt_BR)
