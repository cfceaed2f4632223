#include "app/WinApp.h"

#include "app/ProgramIdentity.h"

namespace {
WinApp* theApp = nullptr;
}

WinApp::WinApp() {
  // Fixed before anything else is done.
  ProgramIdentity::programFolder();
  theApp = this;
}

WinApp::~WinApp() { theApp = nullptr; }

WinApp* WinApp::instance() { return theApp; }
