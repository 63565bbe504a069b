// Ids of mordak's menu commands and of the controls its code uses by name. Each QAction's and each
// control's objectName is its id in decimal; the winding rows' ids are in kWindingRowIds.
#pragma once

// Command ids of menu 129.
enum Command : int {
    CmdFilePrint = 57607,
    CmdFileSavePdf = 32780,
    CmdAppExit = 32774,
    CmdMainsPage = 32775,
    CmdPulsePage = 32776,
    CmdHelp = 57670,
    CmdAppAbout = 32779,
};

// Controls of the main dialog (template 102), the mains page (134) and the pulse page (135).
enum Control : int {
    CtlVoltage = 1002,        // mains voltage (134), supply voltage (135), whole volts
    CtlCoreSection = 1033,    // core cross-section, cm2 (134)
    CtlVoltageHeading = 1036, // heading of CtlVoltage
    CtlPrimaryWire = 1043,    // primary wire, diameter / cross-section
    CtlPrimaryTurns = 1044,   // primary turns
    CtlPower = 1067,          // power drawn (134), used power (135), W
    CtlPrompt = 1068,         // the main dialog's prompt (102)
    CtlMainsHelp = 1068,      // help text (134)
    CtlFrequency = 1069,      // switching frequency, whole hertz (135)
    CtlOuterDiameter = 1070,  // ring outer diameter, whole mm (135)
    CtlInnerDiameter = 1071,  // ring inner diameter, whole mm (135)
    CtlRingHeight = 1072,     // ring height, whole mm (135)
    CtlOverallPower = 1073,   // overall power of the ring, W (135)
    CtlFluxDensity = 1075,    // maximum flux density, T (135)
    CtlSaturation = 1076,     // transistor saturation voltage, V (135)
    CtlPulseHelp = 1077,      // help text (135)
    CtlPowerSign = 1078,      // ">=" between the two powers (135)
    CtlRingWarning = 1079,    // icon: the ring is too small (135)
};
