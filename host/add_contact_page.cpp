#include "host/add_contact_page.h"

#include "core/debug_log.h"
#include "host/contact_list.h"
#include "resources/resource.h"
#include "skype/commands.h"
#include "skype/lookups.h"

namespace quorvane {

DialogWindow addContactDialogWnd;

namespace {

void addContact(HWND page) {
  const std::string skypeIdToAdd = readLoginField(page);
  if (skypeIdToAdd.empty()) return;
  if (nameIsContact(skypeIdToAdd)) {
    showErrorBox(page, "alreadyInListError");
    return;
  }
  listContact(skypeIdToAdd);
  requestAuthorization(skypeIdToAdd, "Please authorize me !");
}

INT_PTR CALLBACK addContactDialogHandle(HWND page, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return FALSE;
  debugLog("addContactDialogHandle:\tWM_COMMAND");
  if (LOWORD(wParam) == IDC_ADD_CONTACT) addContact(page);
  return FALSE;
}

}  // namespace

void addContactShow(const contactWizardRecord& record) {
  debugLog("addContactShow");
  if (record.show == kPageShow) {
    addContactDialogWnd.create(IDD_ADD_CONTACT, record.parent, addContactDialogHandle);
    addContactDialogWnd.moveTo(record.x, record.y);
    addContactDialogWnd.show();
  } else if (record.show == kPageHide) {
    addContactDialogWnd.hide();
    addContactDialogWnd.close();
  }
}

}  // namespace quorvane
