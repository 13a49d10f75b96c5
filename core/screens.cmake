# The screens around a play: navigator, popups, menus, result panel, hot-seat match, name
# editor, celebration pieces and the small screen behaviours. They join the core library.
set(core_screen_sources
    TavolinMatch.cpp NameList.cpp Panel.cpp PanelManager.cpp Popup.cpp PopupTemplates.cpp ScreenKit.cpp Links.cpp
    GameIcons.cpp MiniGameWidget.cpp LandingPanel.cpp MenuPanel.cpp MinigameSelectPanel.cpp MinigameDetailsPanel.cpp
    RandomGamePanel.cpp NewRecordPanel.cpp NameEditorPanel.cpp VokPlayerWG.cpp TavolinPanel.cpp
    AnimatedTextLabel.cpp ConfettiPanel.cpp Breathe.cpp ClickReaction.cpp ToggleButton.cpp ShareColor.cpp
    WidgetReveal.cpp TrackClick.cpp IpadMargin.cpp GameScreens.cpp)
target_sources(core PRIVATE ${core_screen_sources})
target_link_libraries(core PUBLIC platform_ui platform_tween foundation)
