# The journalist and person windows with the journalist's entry dialogs.
set(JOURNALISTS_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(journalists STATIC
    ${JOURNALISTS_DIR}/FrmMSPerson.cpp ${JOURNALISTS_DIR}/FrmMSPerson.h
    ${JOURNALISTS_DIR}/JournalistEntryDialog.cpp ${JOURNALISTS_DIR}/JournalistEntryDialog.h
    ${JOURNALISTS_DIR}/JournalistLists.cpp ${JOURNALISTS_DIR}/JournalistLists.h
    ${JOURNALISTS_DIR}/PressContact.cpp ${JOURNALISTS_DIR}/PressContact.h
    ${JOURNALISTS_DIR}/frmMSJournalist.cpp ${JOURNALISTS_DIR}/frmMSJournalist.h
)

target_link_libraries(journalists PUBLIC common platform Qt6::Widgets)
