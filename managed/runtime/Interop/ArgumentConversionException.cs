namespace VURurOrodozi.Interop
{
    /// <summary>
    /// An argument that cannot become the parameter's type: carries the dispatch error (type mismatch,
    /// overflow, parameter not found) and the VARIANT at fault, so Invoke can report its position.
    /// </summary>
    internal sealed class ArgumentConversionException : System.Exception
    {
        public ArgumentConversionException(int hresult, System.IntPtr argument)
            : base("The argument cannot be converted to the parameter type.")
        {
            HResult = hresult;
            Argument = argument;
        }

        /// <summary>The VARIANT that failed (inside DISPPARAMS.rgvarg or the reordered copy); zero if unknown.</summary>
        public System.IntPtr Argument { get; private set; }
    }
}
