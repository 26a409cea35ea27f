# Controllers of the sign-in: proxy settings and the login views.
target_sources(vx_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/proxycontroller.h ${CMAKE_CURRENT_LIST_DIR}/proxycontroller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/logincontroller.h ${CMAKE_CURRENT_LIST_DIR}/logincontroller.cpp
)
target_link_libraries(vx_ui PUBLIC Qt6::StateMachine)
