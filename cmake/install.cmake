# The install layout (GNUInstallDirs), and the files the game makes for it at build time with its own
# code: the icon theme's PNGs (--render-icon) and the manual page (--man-page, from the option table).

# --render-icon writes its PNG from app code.
target_link_libraries(ridgeline_app PRIVATE SDL2_image::SDL2_image)

set(RIDGELINE_APP_ID "org.ridgeline.Ridgeline")
# Debian keeps games in games/ beside bin/ (its policy, section 11.11); /usr/games and /usr/local/games
# are on the default PATH there. The data search finds ../share/ridgeline from either.
set(RIDGELINE_INSTALL_GAMESDIR "games" CACHE STRING "Folder under the prefix for the program (games or bin)")
set(RIDGELINE_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The game draws with no display at all: the dummy video driver and the software renderer.
set(run_headless ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size ${RIDGELINE_ICON_SIZES})
  set(png ${icon_dir}/${size}x${size}/ridgeline.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
    COMMAND ${run_headless} $<TARGET_FILE:ridgeline> --render-icon ${size} ${png}
    DEPENDS ridgeline
    COMMENT "Drawing the ${size} px icon" VERBATIM)
  list(APPEND icon_pngs ${png})
endforeach()

set(man_page ${CMAKE_BINARY_DIR}/ridgeline.6.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND ${run_headless} ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ridgeline> -DOUTPUT=${man_page}
    -P ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
  DEPENDS ridgeline ${CMAKE_CURRENT_LIST_DIR}/man_page.cmake
  COMMENT "Writing the manual page" VERBATIM)
add_custom_target(ridgeline_desktop_files ALL DEPENDS ${icon_pngs} ${man_page})

install(TARGETS ridgeline RUNTIME DESTINATION ${RIDGELINE_INSTALL_GAMESDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ridgeline FILES_MATCHING PATTERN "*.toml")
install(FILES packaging/ridgeline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
  RENAME ${RIDGELINE_APP_ID}.desktop)
install(FILES packaging/ridgeline.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
  RENAME ${RIDGELINE_APP_ID}.metainfo.xml)
foreach(size ${RIDGELINE_ICON_SIZES})
  install(FILES ${icon_dir}/${size}x${size}/ridgeline.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
