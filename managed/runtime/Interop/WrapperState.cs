namespace VURurOrodozi.Interop
{
    /// <summary>
    /// What a call on a native wrapper works with: the object and its type's dispatch table. A value
    /// read from the wrapper's registry slot, so a call allocates nothing and looks up no GC handle.
    /// </summary>
    internal struct WrapperState
    {
        public readonly object Target;
        public readonly DispatchTable Table;

        public WrapperState(object target, DispatchTable table)
        {
            Target = target;
            Table = table;
        }
    }
}
