import app

// A message of a group chat.
ChatNotification {
    entryItem: message ? (message.outbound && message.receiver ? message.receiver : message.sender) : null
}
