#!/usr/bin/python3
"""A stand-in for NetworkManager's active connections and their secrets on a private system bus.

--connections FILE names a JSON list, one object per active connection, in order:
  {"secrets": {"802-11-wireless-security": {"psk": "..."}}}  GetSecrets answers with these
  {"error": "org.freedesktop.NetworkManager.AgentManager.NoSecrets"}  GetSecrets fails so
  {"no_connection": true}  the active connection names no settings object
--devices FILE names a JSON list of network devices, one object each:
  {"interface": "eth1", "managed": true, "method": "auto"}  GetDeviceByIpIface finds it; its
      active connection's ipv4.method is "method" (none without it); Managed can be set
  {"interface": "eth1", "refuse_managed": true, ...}  setting Managed fails (no permission)
Every call is recorded as a JSON line in the --log file: {"call": ..., "path": ..., "arg": ...}.
"""

import argparse
import json
import os
import sys

import dbus
import dbus.service

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import mockbus  # noqa: E402

NM = "org.freedesktop.NetworkManager"
ACTIVE = "org.freedesktop.NetworkManager.Connection.Active"
DEVICE = "org.freedesktop.NetworkManager.Device"
SETTINGS = "org.freedesktop.NetworkManager.Settings.Connection"
PROPERTIES = "org.freedesktop.DBus.Properties"


class SecretsError(dbus.DBusException):
    def __init__(self, name):
        super().__init__("secrets refused by the mock")
        self._dbus_error_name = name


class PropertyObject(dbus.service.Object):
    """An object whose properties are a dict per interface, readable through Properties."""

    def __init__(self, bus, path, log, properties):
        super().__init__(bus, path)
        self._path = path
        self._log = log
        self._properties = properties

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        self._log.record(call="Get", path=self._path, arg=str(name))
        return self._properties[str(interface)][str(name)]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        self._log.record(call="GetAll", path=self._path, arg=str(interface))
        return self._properties.get(str(interface), {})


class PermissionDenied(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.NetworkManager.PermissionDenied"


class UnknownDevice(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.NetworkManager.UnknownDevice"


class Manager(PropertyObject):
    def __init__(self, bus, log, active_paths, device_paths):
        super().__init__(bus, "/org/freedesktop/NetworkManager", log,
                         {NM: {"ActiveConnections": dbus.Array(active_paths, signature="o")}})
        self._device_paths = device_paths

    @dbus.service.method(NM, in_signature="s", out_signature="o")
    def GetDeviceByIpIface(self, interface):
        self._log.record(call="GetDeviceByIpIface", path=self._path, arg=str(interface))
        if str(interface) not in self._device_paths:
            raise UnknownDevice("no device " + str(interface))
        return dbus.ObjectPath(self._device_paths[str(interface)])

    @dbus.service.method(NM, in_signature="", out_signature="s")
    def Version(self):
        return "1.42.0"


class Active(PropertyObject):
    def __init__(self, bus, path, log, connection_path):
        super().__init__(bus, path, log, {ACTIVE: {"Connection": dbus.ObjectPath(connection_path)}})

    @dbus.service.method(ACTIVE, in_signature="", out_signature="")
    def Noop(self):
        pass


class Device(PropertyObject):
    def __init__(self, bus, path, log, spec, active_path):
        super().__init__(bus, path, log, {DEVICE: {
            "Managed": dbus.Boolean(spec.get("managed", True)),
            "ActiveConnection": dbus.ObjectPath(active_path)}})
        self._spec = spec

    @dbus.service.method(PROPERTIES, in_signature="ssv", out_signature="")
    def Set(self, interface, name, value):
        self._log.record(call="Set", path=self._path, arg="%s=%s" % (name, bool(value)))
        if self._spec.get("refuse_managed"):
            raise PermissionDenied("not authorized to control networking")
        self._properties[str(interface)][str(name)] = dbus.Boolean(bool(value))


class Connection(PropertyObject):
    def __init__(self, bus, path, log, spec):
        super().__init__(bus, path, log, {SETTINGS: {}})
        self._spec = spec

    @dbus.service.method(SETTINGS, in_signature="", out_signature="a{sa{sv}}")
    def GetSettings(self):
        self._log.record(call="GetSettings", path=self._path, arg="")
        settings = {"connection": dbus.Dictionary({"id": "wired"}, signature="sv")}
        if "method" in self._spec:
            settings["ipv4"] = dbus.Dictionary({"method": self._spec["method"]}, signature="sv")
        return dbus.Dictionary(settings, signature="sa{sv}")

    @dbus.service.method(SETTINGS, in_signature="s", out_signature="a{sa{sv}}")
    def GetSecrets(self, setting_name):
        self._log.record(call="GetSecrets", path=self._path, arg=str(setting_name))
        if "error" in self._spec:
            raise SecretsError(self._spec["error"])
        secrets = self._spec.get("secrets", {})
        return dbus.Dictionary(
            {k: dbus.Dictionary(v, signature="sv") for k, v in secrets.items()},
            signature="sa{sv}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--connections")
    parser.add_argument("--devices")
    parser.add_argument("--log")
    args = parser.parse_args()
    connections = []
    if args.connections:
        with open(args.connections, encoding="utf-8") as f:
            connections = json.load(f)
    devices = []
    if args.devices:
        with open(args.devices, encoding="utf-8") as f:
            devices = json.load(f)
    log = mockbus.CallLog(args.log)

    def build(bus):
        objects = []
        active_paths = []
        for i, spec in enumerate(connections):
            active_path = "/org/freedesktop/NetworkManager/ActiveConnection/%d" % i
            settings_path = "/org/freedesktop/NetworkManager/Settings/%d" % i
            active_paths.append(active_path)
            objects.append(Active(bus, active_path, log,
                                  "/" if spec.get("no_connection") else settings_path))
            objects.append(Connection(bus, settings_path, log, spec))
        device_paths = {}
        for i, spec in enumerate(devices):
            path = "/org/freedesktop/NetworkManager/Devices/%d" % i
            active_path = "/"
            if "method" in spec:
                active_path = "/org/freedesktop/NetworkManager/ActiveConnection/dev%d" % i
                settings_path = "/org/freedesktop/NetworkManager/Settings/dev%d" % i
                objects.append(Active(bus, active_path, log, settings_path))
                objects.append(Connection(bus, settings_path, log, spec))
            objects.append(Device(bus, path, log, spec, active_path))
            device_paths[spec["interface"]] = path
        objects.append(Manager(bus, log, active_paths, device_paths))
        return objects

    mockbus.serve(NM, build)


if __name__ == "__main__":
    main()
