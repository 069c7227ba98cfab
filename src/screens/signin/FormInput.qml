import Solk.Kit

Input {
    width: parent.width
    styleName: "signup_input"
}
