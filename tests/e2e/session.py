"""A private desktop for driving the real application from outside, as a person would.

One Session owns: a private X server with openbox, a private D-Bus session bus with the
accessibility bus launcher (its own runtime folder), the media server on 127.0.0.1, and a
private HOME with XDG folders and preset settings. The application is started and stopped
through it; controls are found and pressed through AT-SPI; screenshots land in the output
folder. Everything ends with the session.
"""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

PYTHON = "/usr/bin/python3"  # the system interpreter: it has the accessibility bindings
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))


class Failure(Exception):
    pass


def wait_until(what, predicate, timeout=30.0, interval=0.1):
    """Polls the predicate until it returns a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = predicate()
        except Exception:  # objects vanish while the tree changes; asked again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Session:
    def __init__(self, name, binary, output):
        self.name = name
        self.binary = binary
        self.output = os.path.join(output, name)
        shutil.rmtree(self.output, ignore_errors=True)
        os.makedirs(self.output)
        self.root = tempfile.mkdtemp(prefix="tunavo-e2e-")
        self.home = os.path.join(self.root, "home")
        self.shots = 0
        self.processes = []
        self.app = None
        self.app_log = None
        self.env = dict(os.environ)
        for variable, relative in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                                   ("XDG_DATA_HOME", "home/.local/share"), ("XDG_CACHE_HOME", "home/.cache"),
                                   ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.root, relative)
            os.makedirs(path, exist_ok=True)
            self.env[variable] = path
        os.chmod(os.path.join(self.root, "runtime"), 0o700)
        for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                         "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "http_proxy",
                         "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"):
            self.env.pop(variable, None)
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=/nonexistent/tunavo-e2e-system-bus"
        self.env["NO_AT_BRIDGE"] = "0"

    # ---- the desktop -----------------------------------------------------------------------

    def start(self):
        try:
            self._start_display()
            self._start_buses()
            self._start_media_server()
        except BaseException:
            self.stop()
            raise
        # The accessibility bindings read the bus and display when first used.
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["XDG_RUNTIME_DIR"] = self.a11y_runtime
        return self

    def _spawn(self, command, env=None, **kwargs):
        log = open(os.path.join(self.root, os.path.basename(command[0]) + f"-{len(self.processes)}.log"), "w")
        process = subprocess.Popen(command, env=env or self.env, stdout=kwargs.pop("stdout", log),
                                   stderr=log, **kwargs)
        self.processes.append(process)
        return process

    def _start_display(self):
        read, write = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                    pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        ready = os.path.join(self.root, "wm-ready")
        self._spawn(["openbox", "--sm-disable", "--startup", f"touch {ready}"])
        wait_until("openbox", lambda: os.path.exists(ready), 20)

    def _start_buses(self):
        address = "unix:path=" + os.path.join(self.root, "session-bus")
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=" + address])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        wait_until("the session bus", lambda: self._bus_answers("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                                "org.freedesktop.DBus.ListNames"), 20)
        # The launcher gets a runtime folder of its own: it places the accessibility bus there.
        self.a11y_runtime = os.path.join(self.root, "a11y-runtime")
        os.makedirs(self.a11y_runtime, mode=0o700)
        env = dict(self.env, XDG_RUNTIME_DIR=self.a11y_runtime)
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
        # The application must meet a running registry, or it misses it.
        wait_until("the accessibility bus", lambda: self._bus_answers("org.a11y.Bus", "/org/a11y/bus",
                                                                      "org.a11y.Bus.GetAddress"), 20)

    def _bus_answers(self, destination, path, method):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=2000",
                                 "--dest=" + destination, path, method], env=self.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return result.returncode == 0

    def _start_media_server(self):
        media = os.path.join(self.root, "served")
        self.server = subprocess.Popen([PYTHON, os.path.join(REPO, "tests/common/mediaserver.py"), "--root", media],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=self.env)
        self.processes.append(self.server)
        ready = json.loads(self.server.stdout.readline())
        self.port = ready["port"]
        # The request lines are read away so that the server never blocks on a full pipe.
        import threading
        threading.Thread(target=lambda: [None for _ in self.server.stdout], daemon=True).start()

    def url(self, path):
        return f"http://127.0.0.1:{self.port}{path}"

    def rate(self, bytes_per_second):
        """Slows every later response of the media server (0: full speed)."""
        self.server.stdin.write(f"rate {bytes_per_second}\n")
        self.server.stdin.flush()

    def stop(self):
        self.stop_app()
        for process in reversed(self.processes):
            if process.poll() is None:
                if process.stdin:
                    process.stdin.close()
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    # ---- the application -------------------------------------------------------------------

    @property
    def settings_file(self):
        return os.path.join(self.home, ".config", "Brambleworks", "Tunavo.conf")

    def preset(self, values):
        """Writes settings before the application starts: nothing reaches beyond 127.0.0.1."""
        base = {
            "firstLaunch": "true",
            "kUpdate_InfoUrl": self.url("/status/404"),
            "kEngine_AutoUpdate": "false",
            "kEngine_ReleaseUrl": self.url("/status/404"),
            "kDownload_AudioQuality": "128Kb/s",
        }
        base.update(values)
        os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        lines = ["[General]"] + [f"{key}={value}" for key, value in base.items()]
        with open(self.settings_file, "w") as file:
            file.write("\n".join(lines) + "\n")

    @property
    def download_dir(self):
        return os.path.join(self.home, "Music", "Tunavo", "Download")

    @property
    def convert_dir(self):
        return os.path.join(self.home, "Music", "Tunavo", "Converted")

    def app_env(self):
        return dict(self.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    QT_ACCESSIBILITY="1")

    def launch(self, wait=True):
        """Starts the application; with wait, returns once its main window is on the bus."""
        self.app_log = open(os.path.join(self.output, "app-output.txt"), "a")
        process = subprocess.Popen([self.binary], env=self.app_env(), stdout=self.app_log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.app = process
        if wait:
            self.main_window()
        return process

    def run_second(self, timeout=20):
        """Starts another instance and returns its exit code and how long it ran."""
        start = time.monotonic()
        result = subprocess.run([self.binary], env=self.app_env(), stdout=self.app_log, stderr=subprocess.STDOUT,
                                stdin=subprocess.DEVNULL, timeout=timeout)
        return result.returncode, time.monotonic() - start

    def kill_app(self):
        self.app.send_signal(signal.SIGKILL)
        self.app.wait(10)
        self.app = None

    def wait_app_exit(self, timeout=30):
        try:
            code = self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the application did not end")
        self.app = None
        return code

    def stop_app(self):
        if self.app and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(15)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        self.app = None

    # ---- accessibility ---------------------------------------------------------------------

    def accessible_app(self):
        import pyatspi
        pid = self.app.pid

        def find():
            desktop = pyatspi.Registry.getDesktop(0)
            for index in range(desktop.childCount):
                child = desktop.getChildAtIndex(index)
                if child is not None and child.get_process_id() == pid:
                    return child
            return None
        return wait_until("the application on the accessibility bus", find, 30)

    def windows(self):
        app = self.accessible_app()
        return [app.getChildAtIndex(i) for i in range(app.childCount)]

    def window(self, name, timeout=30):
        """A shown top-level window (main window or dialog) by its title."""
        def find():
            for window in self.windows():
                if window is not None and window.name == name and self.showing(window):
                    return window
            return None
        return wait_until(f"the window {name!r}", find, timeout)

    def main_window(self):
        return self.window("Tunavo", 60)

    @staticmethod
    def showing(obj):
        import pyatspi
        return obj.getState().contains(pyatspi.STATE_SHOWING)

    def find(self, root, name=None, role=None, timeout=30, showing=True, what=None):
        import pyatspi

        def matches(obj):
            if name is not None and obj.name != name:
                return False
            if role is not None and obj.getRole() != role:
                return False
            return not showing or self.showing(obj)
        description = what or f"{pyatspi.Role(role) if role is not None else 'a control'} named {name!r}"
        return wait_until(description, lambda: self.search(root, matches), timeout)

    def search(self, root, predicate):
        """Breadth first, skipping objects that vanish while the tree is read."""
        queue = [root]
        while queue:
            obj = queue.pop(0)
            try:
                if obj is not root and predicate(obj):
                    return obj
                queue.extend(child for child in self.children(obj) if child is not None)
            except Exception:
                continue
        return None

    def children(self, obj):
        return [obj.getChildAtIndex(i) for i in range(obj.childCount)]

    def press(self, obj):
        """Performs the control's first action (Press or Toggle), as a click would."""
        action = obj.queryAction()
        if action.nActions < 1:
            raise Failure(f"{obj.name!r} has no action")
        action.doAction(0)

    def click(self, obj, x=None):
        """A real mouse click on the control (by default in its middle), for those whose action
        does not do what a click does."""
        import pyatspi
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(box.x + (box.width // 2 if x is None else x),
                                            box.y + box.height // 2, "b1c")

    def set_text(self, obj, text):
        obj.queryEditableText().setTextContents(text)

    def list_rows(self, list_obj):
        """The names screen readers read for the rows of a list or table."""
        return [child.name for child in self.children(list_obj) if child is not None]

    # ---- the outside world -----------------------------------------------------------------

    def copy(self, text):
        """Puts the text on the clipboard as another program would."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, env=self.env,
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def screenshot(self, step):
        self.shots += 1
        path = os.path.join(self.output, f"{self.shots:02d}-{step}.png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return path
