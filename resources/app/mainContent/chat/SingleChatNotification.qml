import app

// A message of a one-to-one chat.
ChatNotification {
    entryItem: message ? (message.outbound && message.receiver ? message.receiver : message.sender) : null
}
