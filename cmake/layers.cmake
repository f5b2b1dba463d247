# The layers of the program. Each folder under src/ is one library; a folder may include the
# headers of the folders it lists (and of the folders those list, on down), never of a folder
# above it. The build runs check_layers.cmake over every source before it compiles, so an include
# that points up the layers stops the build with the file, the line and the rule it breaks.
#
# Every .cpp file in a folder joins its folder's library by itself (a glob per folder). A folder
# named here that does not exist yet is simply left out until its first file arrives.

# The console services (screen, keyboard, sound, timing), the input events and the message box,
# which waits for them, sit just above the model: pagination, the name lists and the display all
# report and draw through them. The pick list repaginates and redraws, so it stands over the display.
#
# folder            the folders below it that it uses directly
set(QM_LAYER_platform)
set(QM_LAYER_model          platform)
set(QM_LAYER_console        model)
set(QM_LAYER_input          console)
set(QM_LAYER_dialogs        input)
set(QM_LAYER_pagination     dialogs)
set(QM_LAYER_names          pagination)
set(QM_LAYER_display        names)
set(QM_LAYER_pick_list      display)
set(QM_LAYER_editing        pick_list)
# The commands above the editor, by capability: the files first, then the capabilities that may read and
# write them. Siblings on one level do not include each other.
set(QM_LAYER_files          editing)
set(QM_LAYER_printing       files)
set(QM_LAYER_edit_commands  files)
set(QM_LAYER_spelling       files)
set(QM_LAYER_interchange    printing)
set(QM_LAYER_reports        printing)
# The menus over every capability; the routines the core calls by name over those (the Alt and
# letter table opens the menus); the shell, which starts and ends the program, on top.
set(QM_LAYER_menus          edit_commands spelling interchange reports)
set(QM_LAYER_features       menus)
set(QM_LAYER_shell          features)

# Bottom to top; the order the libraries are made in.
set(QM_LAYERS platform model console input dialogs pagination names display pick_list editing
              files printing edit_commands spelling interchange reports menus features shell)

# Headers that any layer may include although their folder is higher: the declarations of the
# routines the core calls by name, which the folders above the editor define. Such a header itself may
# include only what the named layer may.
set(QM_INTERFACE_HEADERS "features/feature_calls.h=model")

# The folders a folder may include, itself among them (the closure of its QM_LAYER_ list).
function(qm_layer_reach folder out)
  set(reach ${folder})
  set(todo ${QM_LAYER_${folder}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST reach)
      list(APPEND reach ${next})
      list(APPEND todo ${QM_LAYER_${next}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Writes the rules in the form check_layers.cmake reads: one line per folder, "folder: reach...".
function(qm_write_layer_rules path)
  set(text "")
  foreach(folder IN LISTS QM_LAYERS)
    qm_layer_reach(${folder} reach)
    list(JOIN reach " " reach)
    string(APPEND text "${folder}: ${reach}\n")
  endforeach()
  foreach(entry IN LISTS QM_INTERFACE_HEADERS)
    string(APPEND text "interface ${entry}\n")
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()
