"""A print server that accepts connections on 127.0.0.1 and never answers: it reads what clients
send and keeps every connection open until it is stopped. Writes its address (for CUPS_SERVER) to
the file named first, and the number of connections that sent a request to the file named second
each time it grows.
Usage: SilentPrintServer.py <address file> <requests file>"""
import os
import selectors
import socket
import sys


def write(path, text):
    # Whole or not at all, for a reader that polls.
    with open(path + ".new", "w") as file:
        file.write(text + "\n")
    os.replace(path + ".new", path)


def main():
    address_file, requests_file = sys.argv[1], sys.argv[2]
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    watched = selectors.DefaultSelector()
    watched.register(listener, selectors.EVENT_READ)
    asked = set()
    clients = []
    write(requests_file, "0")
    write(address_file, "127.0.0.1:%d" % listener.getsockname()[1])
    while True:
        for key, _ in watched.select():
            if key.fileobj is listener:
                client, _ = listener.accept()
                clients.append(client)
                watched.register(client, selectors.EVENT_READ)
            elif key.fileobj.recv(4096):
                if key.fileobj not in asked:
                    asked.add(key.fileobj)
                    write(requests_file, str(len(asked)))
            else:
                # The client gave up; its socket is not read again.
                watched.unregister(key.fileobj)


main()
