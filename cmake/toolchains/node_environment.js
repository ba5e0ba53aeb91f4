// oskel-cli under node sees the environment node was given, as a native program would
// (its state folder comes from XDG_STATE_HOME or HOME); Emscripten's own is made up.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
    Object.assign(ENV, process.env);
});
