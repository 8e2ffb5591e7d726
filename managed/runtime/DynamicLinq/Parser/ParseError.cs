namespace VURurOrodozi.DynamicLinq.Parser
{
    /// <summary>
    /// The platform exception every parse error is raised as: the message is the parser's text alone, and
    /// the index in the expression where the error was found travels with it.
    /// </summary>
    [System.Serializable]
    internal sealed class ParseError : System.Exception
    {
        // Before the first parse error is made, the error model learns to hand such errors to clients as
        // ClrParseException.
        static ParseError()
        {
            global::VURurOrodozi.Common.ExceptionHelper.RegisterPresenter(ClrParseException.FromException);
        }

        internal ParseError(string message, int position) : base(message)
        {
            Position = position;
            // Reachable through the exception wrapper's Data, for clients holding only that.
            Data["Position"] = position;
        }

        internal int Position { get; private set; }
    }
}
