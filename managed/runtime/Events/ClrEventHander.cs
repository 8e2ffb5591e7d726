using System.Runtime.InteropServices;

namespace VURurOrodozi
{
    /// <summary>
    /// The fixed, event-independent shape in which the proxy route delivers any event: the registering
    /// ClrObject and the packed arguments. Used for handler types that return nothing.
    /// </summary>
    [ComVisible(true)]
    public delegate void ClrEventHander(ClrObject sender, ClrEventArgs e);

    /// <summary>
    /// <see cref="ClrEventHander"/> for handler types that return a value: the callback may store the
    /// event's result in <paramref name="returnObj"/> (null on entry).
    /// </summary>
    [ComVisible(true)]
    public delegate void ClrEventHanderR(ClrObject sender, ClrEventArgs e, ref ClrObject returnObj);
}
